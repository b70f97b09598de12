#pragma once
// The sheets morwick-sheets draws, each into OUT/NAME.png (the clip strips into OUT/clips_NN.png):
//   body    the footballer close up from the front, back, left and right
//   face    the head from the front, three quarters and the side, bare and with hair and beard
//   lineup  eight looks and kits: skin tones, hair styles, beards, patterns, a keeper, a linesman
//   clips   a strip of frames for every clip of clips.json, front view over side view, several per sheet
#include <filesystem>
#include <string>
#include <vector>

namespace Sheets {

class Stage;

struct SheetSettings {
    int framesPerClip = 10;
    int clipsPerSheet = 3;
};

/// Names `--only` accepts: the sheets above, or a clip's name for its strip alone.
const std::vector<std::string>& SheetNames();

/// Draws the sheets whose names are in `only` (all when empty); returns how many it could not draw.
int DrawSheets(Stage& stage, const std::filesystem::path& out, const std::vector<std::string>& only,
               SheetSettings settings = {});

}  // namespace Sheets
