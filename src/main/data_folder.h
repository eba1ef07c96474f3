#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace resonel {

// The player's data is kept apart from the program's files. An install into ~/.local puts those into
// "resonel" in the user's data home, where earlier versions kept the data; the data has "resonel-data".
std::filesystem::path DefaultDataFolder();
// Where earlier versions kept the data by default.
std::filesystem::path EarlierDataFolder();

// Moves what an earlier version left in `earlier` into `data_folder`, all but the program's own files, unless
// an app is running on it. Each entry moves in one rename, and one that `data_folder` already holds stays
// where it is, so that a start that is cut short is finished by the next. An emptied folder is removed. Gives
// what it has to tell, for the log.
std::vector<std::string> MoveEarlierData(const std::filesystem::path& earlier,
                                         const std::filesystem::path& data_folder);

// Gives the data folder and the folders in it to their owner alone, whoever made them.
void KeepPrivate(const std::filesystem::path& data_folder);

}  // namespace resonel
