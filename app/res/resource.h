// Resource ids of the dialog program and its resource table.
#pragma once

#include "platform/afx_resources.h"

namespace vestro {

inline constexpr UINT IDD_ABOUTBOX = 100;
inline constexpr UINT IDS_ABOUTBOX = 101;
inline constexpr UINT IDD_VESTRO_DIALOG = 102;
inline constexpr UINT IDP_SOCKETS_INIT_FAILED = 103;
inline constexpr UINT IDR_MAINFRAME = 128;

// The About entry of the window menu.
inline constexpr UINT IDM_ABOUTBOX = 0x0010;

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

// Templates 100 and 102, strings 101 and 103, icon 128, the version record.
const CResourceTable& VestroResources();

// The bytes of vestro.ico, built into the program.
extern const unsigned char kVestroIcon[];
extern const std::size_t kVestroIconSize;

}  // namespace vestro
