#pragma once
// The 8-character codes of a page's 24 lines: line number, the activity code of the block the
// line belongs to, and two counts telling how many lines a heading block or a question and its
// answer take. Rebuilt from the line labels, and read back to colour the blocks.
#include <QString>
#include <array>
#include <cstdint>
#include <optional>

// The heading codes, in their order.
inline constexpr std::array<const char*, 18> kHeadingCodes = {"ME", "SQ", "LQ", "BL", "TF", "YN", "MC", "MA", "PA",
                                                             "AN", "SY", "WP", "DS", "IS", "AS", "AV", "PV", "CS"};
bool IsHeadingCode(const QString& code);

// "0" before 0..9, other counts as they are.
QString TwoDigitText(int n);

// Index 0 is the title row and is left alone; lines 1..24 get their codes rebuilt and their
// labels trimmed.
using PageLines = std::array<QString, 25>;
void ResetPageCodes(PageLines& labels, PageLines& codes);

// The colours "Reset Colors" gives the label and text boxes of each line, from the codes shown:
// blue for a heading's block, red for a question up to its answer; nothing for the others.
// complete is false when a block reached past line 24 (the lines before it are coloured).
inline constexpr int32_t kBlockBlue = 0xFF0000, kBlockRed = 0xFF;
struct BlockColours {
    std::array<std::optional<int32_t>, 25> colour;
    bool complete = true;
};
BlockColours ColourBlocks(const PageLines& labels, const PageLines& codes);
