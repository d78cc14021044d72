#pragma once

// A save is outside input. These put right what the game can never have written and would trip
// over, and touch nothing else: a sound record comes out as it went in.

namespace sous {

struct FirebaseConfigDB;
struct GameplayDB;
struct GameSettingDB;
struct ShopDB;
struct UserDB;

void Repair(GameSettingDB& settings);
void Repair(UserDB& user);
void Repair(GameplayDB& run);
void Repair(ShopDB& shop);
void Repair(FirebaseConfigDB& remote);

}  // namespace sous
