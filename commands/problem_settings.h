// The values of the main form's input controls, as the commands read them.
#pragma once

#include <string>

#include "platform/afx_types.h"  // BOOL, TRUE, FALSE

namespace vestro {

// Text values are bytes in the system's encoding (UTF-8 on Linux), passed
// unchanged to the file system as paths. The numeric fields stay text and
// are checked only when the generate command runs.
struct ProblemSettings {
  std::string m_strDenom1Max = "20";        // 1027 第1項分母最大
  std::string m_strDenom2Max = "20";        // 1028 第2項分母最大
  std::string m_strCommonDenomMax = "81";   // 1029 通分後分母最大
  std::string m_strPrimeDenomMax = "10";    // 1030 分母素数最大
  BOOL m_bAdd = TRUE;                       // 1031 たし算
  BOOL m_bSub = TRUE;                       // 1032 ひき算
  BOOL m_bSameDenom = TRUE;                 // 1033 同分母
  BOOL m_bMultipleDenom = TRUE;             // 1034 分母の一方は他方の整数倍
  BOOL m_bProductDenom = TRUE;              // 1035 通分は両分母の積と同じ
  BOOL m_bSmallerDenom = TRUE;              // 1036 通分は両分母の積より小さくなる
  BOOL m_bReduceNeeded = TRUE;              // 1037 最後に約分必要
  BOOL m_bReduceNotNeeded = TRUE;           // 1038 最後に約分不要
  BOOL m_bCompact = FALSE;                  // 1039 タイプ・数字のみ表示
  std::string m_strInputFile;               // 1040 読み込みファイル
  std::string m_strOutputFile;              // 1041 出力ファイル
  BOOL m_bShowAnswers = FALSE;              // 1042 解答も表示

  friend bool operator==(const ProblemSettings&, const ProblemSettings&) = default;
};

}  // namespace vestro
