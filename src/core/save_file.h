// The one save slot. A write that fails throws, which ends the handler and brings the error screen,
// and leaves the old file whole.
#pragma once

#include <string>

bool save_exists();

/// Writes the player's record, and its summary into the settings file.
void save_file();

/// Reads the player's record. A missing or damaged save is a fatal error, and changes nothing.
void load_file();

/// Goes back to the last save, and writes it again with the play time of this moment.
void death_save();

void delete_save();

/// The path of the picture that the title shows behind its menu.
std::string save_picture_file();
