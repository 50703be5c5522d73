#pragma once
// The program's own texts that many screens and messages carry: its name, the title of its messages,
// and the maker's lines at the foot of the menus, pages and report screens.

namespace qurel {

inline constexpr const char* kProgramTitle = "トモリカ";

inline constexpr const char* kRightsNotice = "Copyright (C) トモリカ作者  All rights reserved.";
inline constexpr const char* kContactLine = "お問い合わせの前に、説明事項と README をご覧ください";

}  // namespace qurel
