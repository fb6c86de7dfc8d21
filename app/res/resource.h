// Resource ids of the dialog program and its resource table.
#pragma once

#include "platform/afx_resources.h"

namespace vestro {

inline constexpr UINT IDD_ABOUTBOX = 100;
inline constexpr UINT IDS_ABOUTBOX = 101;
inline constexpr UINT IDD_VESTRO_DIALOG = 102;
inline constexpr UINT IDP_SOCKETS_INIT_FAILED = 103;
inline constexpr UINT IDD_WORKSHEET_DIALOG = 104;
inline constexpr UINT IDS_WS_PAPER_LIST = 105;    // the paper list, items split by '\n'
inline constexpr UINT IDS_WS_ANSWERS_LIST = 106;  // where the answers go, items split by '\n'
inline constexpr UINT IDS_WS_PDF_FILTER = 107;    // the save dialog's file types
inline constexpr UINT IDS_WS_PAGE_OF = 108;       // "%d / %d ページ": the page shown, the pages
inline constexpr UINT IDS_WS_STEP_FORM = 109;     // the 学年・単元 list's first entry: the form's settings
inline constexpr UINT IDS_WS_PRACTICE_FILTER = 110;  // the practice page's save dialog's file types
inline constexpr UINT IDS_HELPPAGE = 111;            // the window menu's entry for the guide
inline constexpr UINT IDR_MAINFRAME = 128;

// The About entry of the window menu, and the guide's entry before it.
inline constexpr UINT IDM_ABOUTBOX = 0x0010;
inline constexpr UINT IDM_HELPPAGE = 0x0030;

// Controls of the main form.
inline constexpr int IDC_LABEL_DENOM1 = 1007;
inline constexpr int IDC_LABEL_DENOM2 = 1008;
inline constexpr int IDC_LABEL_COMMON_DENOM = 1009;
inline constexpr int IDC_LABEL_PRIME_DENOM = 1010;
inline constexpr int IDC_LABEL_INPUT_FILE = 1011;
inline constexpr int IDC_LABEL_OUTPUT_FILE = 1012;
inline constexpr int IDC_MYSTERY = 1022;
inline constexpr int IDC_GENERATE = 1023;
inline constexpr int IDC_CONVERT = 1024;
inline constexpr int IDC_DENOM1_MAX = 1027;
inline constexpr int IDC_DENOM2_MAX = 1028;
inline constexpr int IDC_COMMON_DENOM_MAX = 1029;
inline constexpr int IDC_PRIME_DENOM_MAX = 1030;
inline constexpr int IDC_ADD = 1031;
inline constexpr int IDC_SUB = 1032;
inline constexpr int IDC_SAME_DENOM = 1033;
inline constexpr int IDC_MULTIPLE_DENOM = 1034;
inline constexpr int IDC_PRODUCT_DENOM = 1035;
inline constexpr int IDC_SMALLER_DENOM = 1036;
inline constexpr int IDC_REDUCE_NEEDED = 1037;
inline constexpr int IDC_REDUCE_NOT_NEEDED = 1038;
inline constexpr int IDC_COMPACT = 1039;
inline constexpr int IDC_INPUT_FILE = 1040;
inline constexpr int IDC_OUTPUT_FILE = 1041;
inline constexpr int IDC_SHOW_ANSWERS = 1042;
inline constexpr int IDC_WORKSHEET = 1043;

// Controls of the worksheet window.
inline constexpr int IDC_WS_GROUP_SOURCE = 1100;
inline constexpr int IDC_WS_FROM_FORM = 1101;
inline constexpr int IDC_WS_FROM_FILE = 1102;
inline constexpr int IDC_WS_LABEL_COUNT = 1103;
inline constexpr int IDC_WS_PICK_COUNT = 1104;
inline constexpr int IDC_WS_PICK_COUNT_SPIN = 1105;
inline constexpr int IDC_WS_LABEL_SEED = 1106;
inline constexpr int IDC_WS_SEED = 1107;
inline constexpr int IDC_WS_NEW_SEED = 1108;
inline constexpr int IDC_WS_INPUT_FILE = 1109;
inline constexpr int IDC_WS_GROUP_LAYOUT = 1110;
inline constexpr int IDC_WS_LABEL_PAPER = 1111;
inline constexpr int IDC_WS_PAPER = 1112;
inline constexpr int IDC_WS_PORTRAIT = 1113;
inline constexpr int IDC_WS_LANDSCAPE = 1114;
inline constexpr int IDC_WS_LABEL_COLUMNS = 1115;
inline constexpr int IDC_WS_COLUMNS = 1116;
inline constexpr int IDC_WS_COLUMNS_SPIN = 1117;
inline constexpr int IDC_WS_LABEL_PER_PAGE = 1118;
inline constexpr int IDC_WS_PER_PAGE = 1119;
inline constexpr int IDC_WS_PER_PAGE_SPIN = 1120;
inline constexpr int IDC_WS_LABEL_TITLE = 1121;
inline constexpr int IDC_WS_TITLE = 1122;
inline constexpr int IDC_WS_NAME_LINE = 1123;
inline constexpr int IDC_WS_LABEL_VERSIONS = 1124;
inline constexpr int IDC_WS_VERSIONS = 1125;
inline constexpr int IDC_WS_VERSIONS_SPIN = 1126;
inline constexpr int IDC_WS_GROUP_ANSWERS = 1127;
inline constexpr int IDC_WS_LABEL_ANSWERS = 1128;
inline constexpr int IDC_WS_ANSWERS = 1129;
inline constexpr int IDC_WS_MIXED = 1130;
inline constexpr int IDC_WS_STEPS = 1131;
inline constexpr int IDC_WS_COUNTER = 1132;
inline constexpr int IDC_WS_PREVIEW = 1133;
inline constexpr int IDC_WS_PREV_PAGE = 1134;
inline constexpr int IDC_WS_PAGE = 1135;
inline constexpr int IDC_WS_NEXT_PAGE = 1136;
inline constexpr int IDC_WS_PRINT = 1137;
inline constexpr int IDC_WS_SAVE_PDF = 1138;
inline constexpr int IDC_WS_LABEL_STEP = 1139;
inline constexpr int IDC_WS_STEP = 1140;
inline constexpr int IDC_WS_LABEL_DENOM_MAX = 1141;
inline constexpr int IDC_WS_DENOM_MAX = 1142;
inline constexpr int IDC_WS_DENOM_MAX_SPIN = 1143;
inline constexpr int IDC_WS_LABEL_WHOLE_MAX = 1144;
inline constexpr int IDC_WS_WHOLE_MAX = 1145;
inline constexpr int IDC_WS_WHOLE_MAX_SPIN = 1146;
inline constexpr int IDC_WS_LABEL_FACTOR_MAX = 1147;
inline constexpr int IDC_WS_FACTOR_MAX = 1148;
inline constexpr int IDC_WS_FACTOR_MAX_SPIN = 1149;
inline constexpr int IDC_WS_LABEL_COMMON_DENOM_MAX = 1150;
inline constexpr int IDC_WS_COMMON_DENOM_MAX = 1151;
inline constexpr int IDC_WS_COMMON_DENOM_MAX_SPIN = 1152;
inline constexpr int IDC_WS_SAVE_PRACTICE = 1153;

// Templates 100, 102 and 104, strings 101, 103 and 105 to 111, icon 128, the
// version record.
const CResourceTable& VestroResources();

// The bytes of vestro.ico, built into the program.
extern const unsigned char kVestroIcon[];
extern const std::size_t kVestroIconSize;

}  // namespace vestro
