// The values of the main form's input controls, as the commands read them.
#pragma once

#include <string>

namespace vestro {

// Text values are bytes in the system's encoding (UTF-8 on Linux), passed
// unchanged to the file system as paths. The numeric fields stay text and
// are checked only when the generate command runs. A check box is a bool
// (DDX_Check takes it as it is).
struct ProblemSettings {
  std::string m_strDenom1Max = "20";        // 1027 第1項分母最大
  std::string m_strDenom2Max = "20";        // 1028 第2項分母最大
  std::string m_strCommonDenomMax = "81";   // 1029 通分後分母最大
  std::string m_strPrimeDenomMax = "10";    // 1030 分母素数最大
  bool m_bAdd = true;                       // 1031 たし算
  bool m_bSub = true;                       // 1032 ひき算
  bool m_bSameDenom = true;                 // 1033 同分母
  bool m_bMultipleDenom = true;             // 1034 分母の一方は他方の整数倍
  bool m_bProductDenom = true;              // 1035 通分は両分母の積と同じ
  bool m_bSmallerDenom = true;              // 1036 通分は両分母の積より小さくなる
  bool m_bReduceNeeded = true;              // 1037 最後に約分必要
  bool m_bReduceNotNeeded = true;           // 1038 最後に約分不要
  bool m_bCompact = false;                  // 1039 タイプ・数字のみ表示
  std::string m_strInputFile;               // 1040 読み込みファイル
  std::string m_strOutputFile;              // 1041 出力ファイル
  bool m_bShowAnswers = false;              // 1042 解答も表示

  friend bool operator==(const ProblemSettings&, const ProblemSettings&) = default;
};

}  // namespace vestro
