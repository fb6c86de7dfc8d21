// The program's resources: strings, version record, icon group 128, the
// worksheet's template, and the dialog-unit conversion the templates are
// laid out with.
#include <cstdint>
#include <cstring>
#include <set>
#include <string>

#include "app/res/resource.h"
#include "platform/qt/dialog_units.h"
#include "platform/afxwin.h"
#include "sheet/sheet_texts.h"
#include "tests/app/gui_fixture.h"

namespace vestro {
namespace {

TEST(Resources, StringsAndVersionRecord) {
  std::string text;
  EXPECT_TRUE(AfxLoadString(IDS_ABOUTBOX, text));
  EXPECT_EQ(text, "バージョン情報 Vestro(&A)...");
  EXPECT_TRUE(AfxLoadString(IDP_SOCKETS_INIT_FAILED, text));
  EXPECT_EQ(text, "Windows ソケットの初期化に失敗しました。");
  EXPECT_TRUE(AfxLoadString(IDS_WS_STEP_FORM, text));
  EXPECT_EQ(text, "フォームの設定から");
  EXPECT_TRUE(AfxLoadString(IDS_HELPPAGE, text));
  EXPECT_EQ(text, "使い方(&H)");
  EXPECT_FALSE(AfxLoadString(999, text));
  EXPECT_EQ(text, "");

  const CVersionResource* version = VestroResources().version;
  ASSERT_NE(version, nullptr);
  const std::vector<WORD> v1001 = {1, 0, 0, 1};
  EXPECT_EQ(std::vector<WORD>(version->fileVersion, version->fileVersion + 4), v1001);
  EXPECT_EQ(std::vector<WORD>(version->productVersion, version->productVersion + 4), v1001);
  EXPECT_STREQ(version->fileDescription, "Quendrix");
}

// The versions field's label names the first and the last mark a sheet
// has, so that a change to the number of versions shows here.
TEST(Resources, VersionsLabelNamesTheMarks) {
  const CResourceTable& table = VestroResources();
  const CDialogItemTemplate* label = nullptr;
  // Walks every dialog template to the worksheet one and keeps the last item whose id is the
  // versions label. A null result means the template has no such label.
  for (std::size_t d = 0; d < table.dialogCount; ++d) {
    const CDialogTemplate& dialog = *table.dialogs[d];
    if (dialog.id != IDD_WORKSHEET_DIALOG) continue;
    for (std::size_t k = 0; k < dialog.itemCount; ++k) {
      if (dialog.items[k].id == IDC_WS_LABEL_VERSIONS) label = &dialog.items[k];
    }
  }
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->text, "版の数（" + std::string(SheetVersionMark(0)) + "〜" +
                             std::string(SheetVersionMark(kMaxSheetVersions - 1)) + "）");
}

struct IconEntry {
  int size;
  int bitCount;
};

// The .ico directory of icon 128: 16, 24, 32 and 48 pixels in 16 colours,
// 256 colours and 32-bit colour, and 256 pixels in 32-bit colour.
TEST(Resources, Icon128HasTheThirteenImages) {
  const unsigned char* ico = kVestroIcon;
  ASSERT_GE(kVestroIconSize, 6u);
  // Reads a little-endian 16-bit value. The .ico header is a reserved 0, then type 1 for an icon,
  // then the image count, followed from offset 6 by one 16-byte directory entry per image.
  auto u16 = [&](size_t at) { return ico[at] | (ico[at + 1] << 8); };
  EXPECT_EQ(u16(0), 0);
  EXPECT_EQ(u16(2), 1);  // icon
  const int count = u16(4);
  // A multiset, because each size appears at several colour depths and the order of the entries is
  // not checked.
  std::multiset<std::pair<int, int>> entries;
  for (int i = 0; i < count; ++i) {
    const size_t at = 6 + 16 * static_cast<size_t>(i);
    ASSERT_LE(at + 16, kVestroIconSize);
    // A width byte of 0 means 256 pixels. Byte 1 is the height, and the 16-bit value at offset 6
    // of the entry is the bit count.
    const int size = ico[at] == 0 ? 256 : ico[at];
    EXPECT_EQ(ico[at + 1], ico[at]) << "square";
    entries.insert({size, u16(at + 6)});
  }
  const std::multiset<std::pair<int, int>> want = {
      {16, 4}, {24, 4}, {32, 4}, {48, 4}, {16, 8}, {24, 8}, {32, 8},
      {48, 8}, {16, 32}, {24, 32}, {32, 32}, {48, 32}, {256, 32}};
  EXPECT_EQ(entries, want);

  // Beyond the bytes, the platform must decode all 13 images and hand out the same handle on a
  // second load.
  HICON icon = AfxLoadIcon(IDR_MAINFRAME);
  ASSERT_NE(icon, nullptr) << "the window system could not decode the icon";
  EXPECT_EQ(AfxGetIconImageCount(icon), 13);
  EXPECT_EQ(AfxLoadIcon(IDR_MAINFRAME), icon) << "loaded once";
}

TEST(DialogUnits, MulDivRoundsHalvesAwayFromZero) {
  struct Case {
    int n, num, den, want;
  } cases[] = {
      {0, 7, 4, 0},  {1, 7, 4, 2},   {2, 7, 4, 4},    {30, 7, 4, 53}, {35, 7, 4, 61},
      {8, 13, 8, 13}, {11, 13, 8, 18}, {-1, 7, 4, -2}, {243, 6, 4, 365}, {319, 17, 8, 678},
  };
  // Halves round away from zero: 30*7/4 = 52.5 gives 53, 243*6/4 = 364.5 gives 365, and 11*13/8 =
  // 17.875 gives 18. A negative such as -1*7/4 = -1.75 gives -2.
  for (const Case& c : cases) EXPECT_EQ(MulDiv(c.n, c.num, c.den), c.want) << c.n << "*" << c.num << "/" << c.den;
}

TEST(DialogUnits, ItemRectConvertsPositionAndSizeEachOnItsOwn) {
  // Base 7 x 13: x 31 -> 54.25 -> 54; cx 120 -> 210; y 183 -> 297.375 -> 297; cy 25 -> 40.625 -> 41.
  EXPECT_EQ(DialogItemRect(31, 183, 120, 25, {7, 13}), (CRect{54, 297, 264, 338}));
  // With base 6 x 12, x and cx scale by 6/4 and y and cy by 12/8. So 243 -> 364.5 -> 365 and 319
  // -> 478.5 -> 479, each half rounding up.
  EXPECT_EQ(DialogItemRect(0, 0, 243, 319, {6, 12}), (CRect{0, 0, 365, 479}));
  EXPECT_EQ(AverageCharWidth(369), 7);  // 14.19 -> (14 + 1) / 2
  EXPECT_EQ(AverageCharWidth(312), 6);
}

}  // namespace
}  // namespace vestro
