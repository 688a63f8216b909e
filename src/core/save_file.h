// The one save slot. A write that fails throws, which ends the handler and brings the error screen,
// and leaves the old file whole.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/game_state.h"

bool save_exists();

/// Writes the player's record, and its summary into the settings file.
void save_file();

/// Reads the player's record. A missing or damaged save is a fatal error, and changes nothing.
void load_file();

/// The save as it stands in the file; nothing when it is missing or damaged.
std::optional<PlayerRecord> saved_record();

/// Goes back to the last save, and writes it again with the play time of this moment.
void death_save();

void delete_save();

/// The path of the picture that the title shows behind its menu.
std::string save_picture_file();
/// Has `write` make the picture in its file. A save that was written before stands however that
/// goes: a picture that failed is removed, which the title takes as none.
void replace_save_picture(const std::function<void(const std::string& file)>& write);

/// The save, the settings file and the picture, by name in the working folder.
std::vector<std::string> player_files();
