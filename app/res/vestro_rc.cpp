// The program's resources as data.
#include <iterator>

#include "app/res/resource.h"

namespace vestro {

namespace {

constexpr DWORD kPushButton = BS_PUSHBUTTON | WS_TABSTOP;
constexpr DWORD kCheckBox = BS_AUTOCHECKBOX | WS_TABSTOP;
constexpr DWORD kEdit = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;
constexpr DWORD kLabel = SS_LEFT;

constexpr CControlClass kButtonClass = CControlClass::kButton;
constexpr CControlClass kEditClass = CControlClass::kEdit;
constexpr CControlClass kStaticClass = CControlClass::kStatic;

// Main form: template order is the tab order.
constexpr CDialogItemTemplate kVestroDialogItems[] = {
    {kButtonClass, kPushButton, IDC_GENERATE, "(1)簡易表記・数値のみ問題作成", 30, 153, 120, 25},
    {kButtonClass, kPushButton, IDC_MYSTERY, "(3)MISTERY", 30, 213, 120, 25},
    {kButtonClass, kPushButton, IDC_CONVERT, "(2)問題変換・プリント形式問題作成", 31, 183, 120, 25},
    {kStaticClass, kLabel, IDC_LABEL_DENOM1, "第1項分母最大", 10, 16, 50, 8},
    {kStaticClass, kLabel, IDC_LABEL_DENOM2, "第2項分母最大", 10, 41, 50, 8},
    {kStaticClass, kLabel, IDC_LABEL_COMMON_DENOM, "通分後分母最大", 130, 16, 50, 8},
    {kStaticClass, kLabel, IDC_LABEL_PRIME_DENOM, "分母素数最大", 130, 41, 50, 8},
    {kEditClass, kEdit, IDC_DENOM1_MAX, nullptr, 60, 11, 35, 15},
    {kEditClass, kEdit, IDC_DENOM2_MAX, nullptr, 60, 36, 35, 15},
    {kEditClass, kEdit, IDC_COMMON_DENOM_MAX, nullptr, 180, 11, 35, 15},
    {kEditClass, kEdit, IDC_PRIME_DENOM_MAX, nullptr, 180, 36, 35, 15},
    {kButtonClass, kCheckBox, IDC_ADD, "たし算", 10, 66, 32, 13},
    {kButtonClass, kCheckBox, IDC_SUB, "ひき算", 10, 86, 32, 13},
    {kButtonClass, kCheckBox, IDC_SAME_DENOM, "同分母", 60, 66, 32, 13},
    {kButtonClass, kCheckBox, IDC_MULTIPLE_DENOM, "分母の一方は他方の整数倍", 60, 86, 90, 13},
    {kButtonClass, kCheckBox, IDC_PRODUCT_DENOM, "通分は両分母の積と同じ", 60, 106, 90, 13},
    {kButtonClass, kCheckBox, IDC_SMALLER_DENOM, "通分は両分母の積より小さくなる", 60, 126, 101, 13},
    {kButtonClass, kCheckBox, IDC_REDUCE_NEEDED, "最後に約分必要", 170, 66, 63, 13},
    {kButtonClass, kCheckBox, IDC_REDUCE_NOT_NEEDED, "最後に約分不要", 170, 86, 63, 13},
    {kButtonClass, kCheckBox, IDC_COMPACT, "タイプ・数字のみ表示", 160, 156, 73, 13},
    {kButtonClass, kCheckBox, IDC_SHOW_ANSWERS, "解答も表示", 160, 186, 53, 13},
    {kStaticClass, kLabel, IDC_LABEL_INPUT_FILE, "読み込みファイル", 15, 256, 50, 8},
    {kEditClass, kEdit, IDC_INPUT_FILE, nullptr, 70, 256, 160, 13},
    {kStaticClass, kLabel, IDC_LABEL_OUTPUT_FILE, "出力ファイル", 15, 286, 50, 8},
    {kEditClass, kEdit, IDC_OUTPUT_FILE, nullptr, 70, 286, 160, 13},
};

constexpr CDialogTemplate kVestroDialog = {
    IDD_VESTRO_DIALOG,
    WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT,
    WS_EX_APPWINDOW,
    "分数のたし算・ひき算問題作成プログラム",
    243, 319,
    "MS UI Gothic", 9,
    kVestroDialogItems, std::size(kVestroDialogItems),
};

constexpr CDialogItemTemplate kAboutItems[] = {
    {kStaticClass, SS_ICON, IDC_STATIC, nullptr, 14, 14, 21, 20, IDR_MAINFRAME},
    {kStaticClass, kLabel, IDC_STATIC, "Vestro, Version 1.0", 42, 14, 114, 8},
    {kButtonClass, BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, IDOK, "OK", 113, 41, 50, 14},
};

constexpr CDialogTemplate kAboutDialog = {
    IDD_ABOUTBOX,
    WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT,
    0,
    "バージョン情報 Quendrix",
    170, 62,
    "MS UI Gothic", 9,
    kAboutItems, std::size(kAboutItems),
};

constexpr const CDialogTemplate* kDialogs[] = {&kAboutDialog, &kVestroDialog};

constexpr CStringResource kStrings[] = {
    {IDS_ABOUTBOX, "バージョン情報 Vestro(&A)..."},
    {IDP_SOCKETS_INIT_FAILED, "Windows ソケットの初期化に失敗しました。"},
};

const CIconResource kIcons[] = {
    {IDR_MAINFRAME, kVestroIcon, kVestroIconSize},
};

constexpr CVersionResource kVersion = {
    {1, 0, 0, 1},
    {1, 0, 0, 1},
    "Quendrix",
    "Quendrix",
};

const CResourceTable kTable = {
    kDialogs, std::size(kDialogs), kStrings, std::size(kStrings), kIcons, std::size(kIcons),
    &kVersion, IDR_MAINFRAME,
};

}  // namespace

const CResourceTable& VestroResources() { return kTable; }

}  // namespace vestro
