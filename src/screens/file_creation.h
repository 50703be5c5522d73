#pragma once
// Where the tax edition's user creates a data file (its journal file above all, which the tax journal
// screen opens only over): the caption beside the main menu's settings button, and on the settings
// screen the caption of the file creation and its button. The menu and the settings screen are built
// from these, and a notice that sends the user there names them by them, without making either
// screen.
#include <string>
#include <string_view>

namespace qurel {

struct FileCreationRoad {
    const char* menuCaption;      // beside the main menu's button to the settings screen
    const char* creationCaption;  // the settings screen's file creation
    const char* creationButton;   // and the button that opens its Save dialog
};
inline constexpr FileCreationRoad kTaxFileCreation{"基本事項入力", "ファイルの作成", "実　行"};

// How the user makes the data file of that name by that road.
inline std::string MakeTheFileThere(const FileCreationRoad& road, std::string_view name) {
    return std::string("メニューの「") + road.menuCaption + "」で「" + road.creationCaption + "」の「" +
           road.creationButton + "」を押し、開いたデータフォルダーに " + std::string(name) +
           " という名前で保存して作成してください";
}

}  // namespace qurel
