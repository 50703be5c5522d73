// The two main menus, Form13 (no-tax) and Form19 (tax, with the consumption-tax rate boxes), and the
// two settings screens, Form4 (no-tax) and Form22 (tax), with the name box that the edition start fills.
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "app/system.h"

namespace qurel {

namespace {

constexpr int kMenuButtonTwips = 5200;  // the no-tax menu's column of equal buttons
constexpr int kMenuCaptionTwips = 2600;  // the tax menu's captions beside their buttons

constexpr const char* kRightsNotice = "Copyright (C) トモリカ作者  All rights reserved.";
constexpr const char* kTelephoneLine = "電話：作者紹介コーナーをご覧ください";

ui::Label& Heading(ui::Form& form, const std::string& name, std::string caption) {
    auto& label = form.addLabel(name, std::move(caption));
    label.bold = true;
    label.fontPoints = 14;
    return label;
}

ui::Label& Notice(ui::Form& form, const std::string& name, std::string caption) {
    auto& label = form.addLabel(name, std::move(caption));
    label.wordWrap = true;
    return label;
}

// ---- Form13, the no-tax main menu -----------------------------------------------------------

void BuildForm13(System& system, ui::Form& form) {
    form.title = "Form13";

    Heading(form, "menue", "トモリカ　個人一般用");
    form.row({"menue"}, ui::Align::Center);
    form.addLabel("Label2", "消費税非対応版");
    form.row({"Label2"}, ui::Align::Center);

    const std::vector<std::pair<std::string, std::string>> buttons = {
        {"Command4", "説   明   事   項"},
        {"Command1", "基本事項入力"},
        {"Command2", "仕訳入力・元帳　"},
        {"Command3", "試　  　算　  　表"},
        {"Command5", "　　　　　　　相談・申告サポートコーナー             "},
        {"Command7", "終　　　　　　　了"},
    };
    for (const auto& [name, caption] : buttons) {
        form.addButton(name, caption).minWidthTwips = kMenuButtonTwips;
        form.row({name}, ui::Align::Center);
    }
    form.button("Command7").onClick = [&system] { system.desktop.endProgram(); };

    form.addLabel("Label1", kRightsNotice);
    form.row({"Label1"}, ui::Align::Center);
    form.addLabel("Label3", kTelephoneLine);
    form.row({"Label3"}, ui::Align::Center);
}

// ---- Form19, the tax-edition main menu ------------------------------------------------------

void BuildForm19(System& system, ui::Form& form) {
    form.title = "Form19";

    Heading(form, "Label1", "トモリカ　個人一般用");
    form.row({"Label1"}, ui::Align::Center);
    form.addLabel("Label2", "消費税対応版");
    form.row({"Label2"}, ui::Align::Center);

    // The two rate boxes, standard rate on the left half and reduced rate on the right half.
    form.addLabel("Label8", "消費税率設定");
    form.addTextBox("Text1").minWidthTwips = 600;
    form.addLabel("Label9", "％");
    form.addButton("Command2", "ＯＫ");
    form.addLabel("Label12", "軽減税率");
    form.addTextBox("Text2").minWidthTwips = 600;
    form.addLabel("Label13", "％");
    form.addButton("Command7", "ＯＫ");
    form.row({"Label8", "Text1", "Label9", "Command2", "Label12", "Text2", "Label13", "Command7"});

    Notice(form, "Label10",
           "税率が変更された年は、旧税率で入力が完了し、試算表と元帳を印刷して、データをバックアップし、"
           "更に削除してから、新税率を入れてください。")
        .minWidthTwips = 6000;
    form.row({"Label10"});

    const std::vector<std::array<std::string, 3>> entries = {
        {"Label3", "説　明　事　項", "Command3"},
        {"Label4", "基本事項入力", "Command4"},
        {"Label5", "仕訳入力・元帳", "Command5"},
        {"Label6", "試　　算　　表", "Command6"},
    };
    for (const auto& [label, caption, button] : entries) {
        form.addLabel(label, caption).minWidthTwips = kMenuCaptionTwips;
        form.addButton(button, "Ｏ　Ｋ");
        form.row({label, button}, ui::Align::Center);
    }

    form.addButton("Command1", "終　　　　　了", [&system] { system.desktop.endProgram(); }).minWidthTwips =
        kMenuButtonTwips;
    form.row({"Command1"}, ui::Align::Center);

    form.addLabel("Label7", kRightsNotice);
    form.row({"Label7"}, ui::Align::Center);
}

// ---- Form4 and Form22, the settings screens -------------------------------------------------

void BuildForm4(ui::Form& form) {
    form.title = "form4";

    form.addButton("Command3", "メニュー");
    Heading(form, "Label1", "基　本　事　項");
    form.row({"Command3", "Label1"});

    form.addLabel("Label2", "氏　　　名");
    form.addTextBox("Text1").minWidthTwips = 3000;
    form.addButton("Command4", "登　録");
    form.row({"Label2", "Text1", "Command4"});

    form.addLabel("Label33", "ファイルの作成");
    form.row({"Label33"});
    Notice(form, "Label3",
           "　Cドライブ　「qurel」　というフォルダーの中に　　　　　「data03sa」　と　「data03ba」　と　"
           "「data03ca」　         「data03aa」と「data03no」というファイルがあるかを確認し、無ければ作成 "
           "してください。")
        .minWidthTwips = 5000;
    form.addButton("Command1", "実　行");
    form.row({"Label3", "Command1"});

    form.addLabel("Label11", "利用する会計の内容");
    form.row({"Label11"});
    form.addLabel("Label12", "1.個人一般");
    form.addLabel("Label15", "勘定科目登録");
    form.addButton("Command2", "実　行");
    form.row({"Label12", "Label15", "Command2"});
    form.addLabel("Label16", "消費税なし");
    form.addLabel("Label17", "開始残高入力");
    form.row({"Label16", "Label17"});
    form.control("Label12").minWidthTwips = form.control("Label16").minWidthTwips = 1600;

    form.addLabel("Label6", kRightsNotice);
    form.addLabel("Label4", kTelephoneLine);
    form.row({"Label6", "Label4"});

    form.addDialog("CommonDialog1");
}

void BuildForm22(ui::Form& form) {
    form.title = "Form22";

    form.addButton("Command3", "メニュー");
    Heading(form, "Label1", "基　本　事　項");
    form.row({"Command3", "Label1"});

    form.addLabel("Label2", "氏　名");
    form.addTextBox("Text1").minWidthTwips = 3000;
    form.addButton("Command4", "登　録");
    form.row({"Label2", "Text1", "Command4"});

    form.addLabel("Label3", "ファイルの作成");
    form.row({"Label3"});
    Notice(form, "Label4",
           "Ｃドライブの　「qurel」というフォルダーの中に「data03sa2」と「data03ba2」と「data03ca2」と"
           "「data03aa」と「data03no2」というファイルがあるか確認してください。無ければ作成してください。")
        .minWidthTwips = 5000;
    form.addButton("Command1", "実　行");
    form.row({"Label4", "Command1"});

    form.addLabel("Label5", "利用する会計の内容");
    form.row({"Label5"});
    form.addLabel("Label6", "1.　一般　　消費税対応");
    form.addButton("Command2", "実　行");
    form.row({"Label6", "Command2"});
    form.addLabel("Label7", "勘定科目登録・開始残高入力を行います");
    form.row({"Label7"});

    form.addLabel("Label9", kTelephoneLine);
    form.addLabel("Label8", kRightsNotice);
    form.row({"Label9", "Label8"});

    form.addDialog("CommonDialog1");
}

}  // namespace

void DefineMenuForms(System& system) {
    system.forms.define("Form13", {[&system](ui::Form& form) { BuildForm13(system, form); }, {}});
    system.forms.define("Form19", {[&system](ui::Form& form) { BuildForm19(system, form); }, {}});
    system.forms.define("Form4", {BuildForm4, {}});
    system.forms.define("Form22", {BuildForm22, {}});
}

}  // namespace qurel
