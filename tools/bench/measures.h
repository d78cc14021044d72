#pragma once

// Each plays the real game, and prints its rows of the table.

namespace sous {

void MeasurePlay();
void MeasureDrawing();
void MeasureStart();
void MeasureSceneLoads();
void MeasureMemory();
void MeasureSaving();
void MeasureMinimised();
void MeasureFetching();
void MeasureIdle();

}  // namespace sous
