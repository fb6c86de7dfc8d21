// The program's resources as data.
#include <iterator>

#include "app/res/resource.h"

namespace vestro {

namespace {

// Push buttons and check boxes take WS_TABSTOP so that Tab reaches them, while kLabel has none, so
// labels are skipped. kEdit's ES_AUTOHSCROLL lets text longer than its field, such as a path in
// the 160-wide file fields, scroll as it is typed.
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
    // Beyond the original form: appended so every control above keeps its
    // place and tab position.
    {kButtonClass, kPushButton, IDC_WORKSHEET, "(4)印刷・PDF…", 160, 213, 73, 25},
};

// The main form is 243 wide and 319 high in the items' units, so the widest rows, the file fields
// at x 70 plus 160, end at 230. WS_VISIBLE shows it as soon as it is made, and WS_EX_APPWINDOW
// gives it its own taskbar entry, which the About and worksheet windows lack.
constexpr CDialogTemplate kVestroDialog = {
    IDD_VESTRO_DIALOG,
    WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT,
    WS_EX_APPWINDOW,
    "分数のたし算・ひき算問題作成プログラム",
    243, 319,
    "MS UI Gothic", 9,
    kVestroDialogItems, std::size(kVestroDialogItems),
};

// The icon item names IDR_MAINFRAME in its last field, so the static shows icon 128 instead of
// text. The OK button is the default push button, so Enter ends the box with IDOK.
constexpr CDialogItemTemplate kAboutItems[] = {
    {kStaticClass, SS_ICON, IDC_STATIC, nullptr, 14, 14, 21, 20, IDR_MAINFRAME},
    {kStaticClass, kLabel, IDC_STATIC, "Vestro, Version 1.0", 42, 14, 114, 8},
    {kButtonClass, BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, IDOK, "OK", 113, 41, 50, 14},
};

// The box is 170 by 62, so the OK button's bottom, 41 plus 14, leaves 7 below it.
constexpr CDialogTemplate kAboutDialog = {
    IDD_ABOUTBOX,
    WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT,
    0,
    "バージョン情報 Quendrix",
    170, 62,
    "MS UI Gothic", 9,
    kAboutItems, std::size(kAboutItems),
};

// kFirstRadio's WS_GROUP starts a set of radio choices: 問題を選ぶ with 読み込みファイルの問題, and 縦 with 横. Each
// set runs until the next WS_GROUP item, here the group box that follows, so checking one radio
// clears only its partner.
constexpr DWORD kRadio = BS_AUTORADIOBUTTON | WS_TABSTOP;
constexpr DWORD kFirstRadio = kRadio | WS_GROUP;
constexpr DWORD kGroupBox = BS_GROUPBOX | WS_GROUP;
// A drop-down list allows only its listed entries; the template height, 200 for the step list and
// 80 for the paper list, is the room its opened list gets.
constexpr DWORD kDropDown = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP;
// UDS_AUTOBUDDY joins each spin to the control just before it in the template, which is why every
// spin follows its edit, as IDC_WS_DENOM_MAX_SPIN follows IDC_WS_DENOM_MAX. Putting another item
// between them would attach the spin to that item instead.
constexpr DWORD kUpDown = UDS_AUTOBUDDY;
constexpr CControlClass kComboClass = CControlClass::kComboBox;
constexpr CControlClass kUpDownClass = CControlClass::kUpDown;
constexpr CControlClass kPreviewClass = CControlClass::kPreview;

// The worksheet window: the choices on the left, the preview on the right.
// A step's limits sit in two rows of two under the step, each label before
// its field.
constexpr CDialogItemTemplate kWorksheetItems[] = {
    {kButtonClass, kGroupBox, IDC_WS_GROUP_SOURCE, "問題", 7, 4, 230, 145},
    {kButtonClass, kFirstRadio, IDC_WS_FROM_FORM, "問題を選ぶ", 14, 16, 150, 11},
    {kStaticClass, kLabel, IDC_WS_LABEL_STEP, "学年・単元", 24, 32, 44, 8},
    {kComboClass, kDropDown, IDC_WS_STEP, nullptr, 70, 30, 160, 200},
    {kStaticClass, kLabel, IDC_WS_LABEL_DENOM_MAX, "分母の最大", 24, 49, 44, 8},
    {kEditClass, kEdit, IDC_WS_DENOM_MAX, nullptr, 70, 47, 30, 13},
    {kUpDownClass, kUpDown, IDC_WS_DENOM_MAX_SPIN, nullptr, 101, 47, 9, 13},
    {kStaticClass, kLabel, IDC_WS_LABEL_WHOLE_MAX, "整数部分の最大", 124, 49, 66, 8},
    {kEditClass, kEdit, IDC_WS_WHOLE_MAX, nullptr, 192, 47, 26, 13},
    {kUpDownClass, kUpDown, IDC_WS_WHOLE_MAX_SPIN, nullptr, 219, 47, 9, 13},
    {kStaticClass, kLabel, IDC_WS_LABEL_FACTOR_MAX, "整数の最大", 24, 66, 44, 8},
    {kEditClass, kEdit, IDC_WS_FACTOR_MAX, nullptr, 70, 64, 30, 13},
    {kUpDownClass, kUpDown, IDC_WS_FACTOR_MAX_SPIN, nullptr, 101, 64, 9, 13},
    {kStaticClass, kLabel, IDC_WS_LABEL_COMMON_DENOM_MAX, "通分後の分母の最大", 124, 66, 66, 8},
    {kEditClass, kEdit, IDC_WS_COMMON_DENOM_MAX, nullptr, 192, 64, 26, 13},
    {kUpDownClass, kUpDown, IDC_WS_COMMON_DENOM_MAX_SPIN, nullptr, 219, 64, 9, 13},
    {kStaticClass, kLabel, IDC_WS_LABEL_COUNT, "問題数", 24, 83, 44, 8},
    {kEditClass, kEdit, IDC_WS_PICK_COUNT, nullptr, 70, 81, 36, 13},
    {kUpDownClass, kUpDown, IDC_WS_PICK_COUNT_SPIN, nullptr, 107, 81, 9, 13},
    {kStaticClass, kLabel, IDC_WS_LABEL_SEED, "シード", 24, 100, 44, 8},
    {kEditClass, kEdit, IDC_WS_SEED, nullptr, 70, 98, 76, 13},
    {kButtonClass, kPushButton, IDC_WS_NEW_SEED, "別の問題", 150, 97, 42, 15},
    {kButtonClass, kRadio, IDC_WS_FROM_FILE, "読み込みファイルの問題", 14, 117, 150, 11},
    {kStaticClass, kLabel, IDC_WS_INPUT_FILE, nullptr, 24, 131, 206, 8},
    {kButtonClass, kGroupBox, IDC_WS_GROUP_LAYOUT, "レイアウト", 7, 153, 230, 118},
    {kStaticClass, kLabel, IDC_WS_LABEL_PAPER, "用紙", 14, 168, 54, 8},
    {kComboClass, kDropDown, IDC_WS_PAPER, nullptr, 70, 165, 60, 80},
    {kButtonClass, kFirstRadio, IDC_WS_PORTRAIT, "縦", 136, 167, 24, 11},
    {kButtonClass, kRadio, IDC_WS_LANDSCAPE, "横", 164, 167, 24, 11},
    {kStaticClass, kLabel, IDC_WS_LABEL_COLUMNS, "列の数", 14, 186, 54, 8},
    {kEditClass, kEdit, IDC_WS_COLUMNS, nullptr, 70, 184, 30, 13},
    {kUpDownClass, kUpDown, IDC_WS_COLUMNS_SPIN, nullptr, 101, 184, 9, 13},
    {kStaticClass, kLabel, IDC_WS_LABEL_PER_PAGE, "1ページの問題数", 14, 203, 54, 8},
    {kEditClass, kEdit, IDC_WS_PER_PAGE, nullptr, 70, 201, 30, 13},
    {kUpDownClass, kUpDown, IDC_WS_PER_PAGE_SPIN, nullptr, 101, 201, 9, 13},
    {kStaticClass, kLabel, IDC_WS_LABEL_TITLE, "題名", 14, 220, 54, 8},
    {kEditClass, kEdit, IDC_WS_TITLE, nullptr, 70, 218, 160, 13},
    {kButtonClass, kCheckBox, IDC_WS_NAME_LINE, "名前の欄", 14, 237, 80, 11},
    {kStaticClass, kLabel, IDC_WS_LABEL_VERSIONS, "版の数（A〜D）", 14, 255, 54, 8},
    {kEditClass, kEdit, IDC_WS_VERSIONS, nullptr, 70, 253, 30, 13},
    {kUpDownClass, kUpDown, IDC_WS_VERSIONS_SPIN, nullptr, 101, 253, 9, 13},
    {kButtonClass, kGroupBox, IDC_WS_GROUP_ANSWERS, "答え", 7, 275, 230, 62},
    {kStaticClass, kLabel, IDC_WS_LABEL_ANSWERS, "答えの場所", 14, 290, 54, 8},
    {kComboClass, kDropDown, IDC_WS_ANSWERS, nullptr, 70, 287, 120, 60},
    {kButtonClass, kCheckBox, IDC_WS_MIXED, "帯分数で書く", 14, 306, 170, 11},
    {kButtonClass, kCheckBox, IDC_WS_STEPS, "途中の式（通分・約分）を書く", 14, 321, 170, 11},
    {kStaticClass, kLabel, IDC_WS_COUNTER, nullptr, 7, 343, 230, 18},
    {kPreviewClass, WS_BORDER, IDC_WS_PREVIEW, nullptr, 244, 7, 276, 351},
    {kButtonClass, kPushButton, IDC_WS_PREV_PAGE, "＜", 330, 362, 20, 14},
    {kStaticClass, kLabel, IDC_WS_PAGE, nullptr, 354, 365, 60, 8},
    {kButtonClass, kPushButton, IDC_WS_NEXT_PAGE, "＞", 416, 362, 20, 14},
    {kButtonClass, kPushButton, IDC_WS_PRINT, "印刷…", 7, 367, 53, 16},
    {kButtonClass, kPushButton, IDC_WS_SAVE_PDF, "PDF保存…", 66, 367, 53, 16},
    {kButtonClass, kPushButton, IDC_WS_SAVE_PRACTICE, "練習ページ…", 125, 367, 53, 16},
    {kButtonClass, kPushButton, IDCANCEL, "閉じる", 184, 367, 53, 16},
};

// At 527 by 389 the window holds both halves: the preview ends at 244 plus 276, which is 520, and
// the bottom buttons end at 367 plus 16, which is 383.
constexpr CDialogTemplate kWorksheetDialog = {
    IDD_WORKSHEET_DIALOG,
    WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT,
    0,
    "印刷・PDF",
    527, 389,
    "MS UI Gothic", 9,
    kWorksheetItems, std::size(kWorksheetItems),
};

// The three templates, in id order 100, 102 and 104, are held by address in one array that the
// resource table points to.
constexpr const CDialogTemplate* kDialogs[] = {&kAboutDialog, &kVestroDialog, &kWorksheetDialog};

// The list strings hold their entries split by '\n': four papers and three answer places. The
// file-type strings separate description and pattern with '|' and end with '||'. IDS_WS_PAGE_OF
// takes the page shown, then the page count, so page 2 of 5 reads 「2 / 5 ページ」. '&' marks a menu
// entry's access key, as in (&A) and (&H).
constexpr CStringResource kStrings[] = {
    {IDS_ABOUTBOX, "バージョン情報 Vestro(&A)..."},
    {IDP_SOCKETS_INIT_FAILED, "Windows ソケットの初期化に失敗しました。"},
    {IDS_WS_PAPER_LIST, "A4\nB5（JIS）\nA3\nレター"},
    {IDS_WS_ANSWERS_LIST, "別のページ\n問題の中（先生用）\nなし"},
    {IDS_WS_PDF_FILTER, "PDF ファイル (*.pdf)|*.pdf||"},
    {IDS_WS_PAGE_OF, "%d / %d ページ"},
    {IDS_WS_STEP_FORM, "フォームの設定から"},
    {IDS_WS_PRACTICE_FILTER, "練習ページ (*.html)|*.html||"},
    {IDS_HELPPAGE, "使い方(&H)"},
};

// Not constexpr, because kVestroIcon and kVestroIconSize are declared extern in resource.h with no
// value, so the size is no constant expression here.
const CIconResource kIcons[] = {
    {IDR_MAINFRAME, kVestroIcon, kVestroIconSize},
};

constexpr CVersionResource kVersion = {
    {1, 0, 0, 1},
    {1, 0, 0, 1},
    "Quendrix",
    "Quendrix",
};

// std::size keeps each count equal to its array's length as entries are added; IDR_MAINFRAME, the
// id of the one icon, comes last.
const CResourceTable kTable = {
    kDialogs, std::size(kDialogs), kStrings, std::size(kStrings), kIcons, std::size(kIcons),
    &kVersion, IDR_MAINFRAME,
};

}  // namespace

// Returns the file-scope table, which lives for the whole run, so the pointer that
// InstallVestroProgram hands to AfxSetResourceTable stays valid.
const CResourceTable& VestroResources() { return kTable; }

}  // namespace vestro
