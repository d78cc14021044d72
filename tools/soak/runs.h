#pragma once

#include <cstdint>

#include "soak/watched_game.h"

namespace sous {

// Each is the life of one new installation, which its seed replays. A fault is thrown.

void SoakGames(int count, std::uint64_t seed, Tally& tally);
void SoakFrames(int count, std::uint64_t seed, Tally& tally);
/// Kills a process that plays and buys on a real save file, and starts on what it left. The moments
/// of the kills also depend on the machine.
void SoakKills(int count, std::uint64_t seed, Tally& tally);

/// Prints the figures of docs/balance.md. Every game is a new player's.
void MeasureBalance(int games, std::uint64_t seed);

}  // namespace sous
