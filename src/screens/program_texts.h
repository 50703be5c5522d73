#pragma once
// The program's own texts that many screens and messages carry: its name, the title of its messages,
// the maker's lines at the foot of the menus, pages and report screens, and the question asked
// before input not yet saved is left.
#include <string>
#include <string_view>

namespace qurel {

inline constexpr const char* kProgramTitle = "トモリカ";

inline constexpr const char* kRightsNotice = "Copyright (C) トモリカ作者  All rights reserved.";
inline constexpr const char* kContactLine = "お問い合わせの前に、説明事項と README をご覧ください";

// The question asked before the program goes on without saving input that a registry's file does not
// hold: at the end of the program ("終了しますか"), and when a button that saves before it leaves its
// screen had its save refused. `withoutSaving` asks what the program does then.
inline constexpr const char* kUnsavedInputTitle = "確認";
// `where`, where given, names the screens that hold it and the buttons that save it.
inline std::string UnsavedInputQuestion(std::string_view withoutSaving, std::string_view where = {}) {
    return "保存していない入力があります" + (where.empty() ? std::string() : "（" + std::string(where) + "で保存します）") +
           "。保存せずに" + std::string(withoutSaving) + "？";
}

// The question asked at the end of the program where what the program holds could not be written
// back to a file deleted behind it (and no registry holds input not saved).
inline constexpr const char* kNotWrittenBackQuestion =
    "このプログラムが持っているデータを、ファイルに書き戻せませんでした。書き戻さずに終了しますか？";

}  // namespace qurel
