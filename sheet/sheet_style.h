// The geometry of a typeset sheet: every proportion the layout places its
// items by, named once. Lengths are in ems of the size the group names
// (the digit size for a problem's row, the title, name line or footer
// size for the page's bands), line widths in points. The margin and the
// digit sizes, which the layout promises its callers, are in sheet_layout.h.
#pragma once

namespace vestro {

struct SheetStyle {
  // The bands' text sizes on A4, in points; another paper scales them by
  // its short side against A4's.
  double a4ShortSide = 595.0;
  double titleSize = 17;
  double nameSize = 12;
  double footerSize = 8;

  // Where the bands lie, from the top margin down and the bottom one up.
  double titleDrop = 0.95;          // title ems: the title's baseline below the margin
  double titleToName = 0.45;        // title ems, then name ems, from the title's
  double nameDrop = 1.75;           //   baseline down to the name line's
  double nameToRule = 0.75;         // name ems: the header's rule below the name line
  double ruleToGrid = 0.3;          // name ems: the problems' grid below the rule
  double footerRise = 0.3;          // footer ems: the footer's baseline above the margin
  double footerToGrid = 1.6;        // footer ems: the grid's bottom above the footer
  double headerRuleWidth = 0.6;

  // The title and the boxed marks after it (title ems).
  double versionMarkRoom = 2.2;     // kept free after the title for 「A」 ..
  double keyMarkRoom = 4.6;         // and for 「こたえ」
  double titleGap = 0.6;            // after the title
  double markSize = 0.8;            // a mark's text size
  double markPad = 0.3;             // mark ems, inside the box at each side
  double markBoxTop = 0.85;         // the box's top above the title's baseline
  double markBoxHeight = 1.05;
  double markGap = 0.4;             // after a box
  double markBoxLineWidth = 0.8;

  // The name line: 「　月　日」 「名前 ____」 and the score's box (name ems).
  double blankDrop = 0.28;          // the blanks' line below the baseline
  double dateBlank = 2.5;           // the blank before 「月」 and before 「日」
  double nameGap = 2;               // before 「名前」
  double nameBlankGap = 0.4;        // after 「名前」
  double scoreBoxGap = 1.5;         // from the name's blank to the score's box
  double scoreBoxRoom = 3.2;        // the box's width beyond the score's text
  double scoreBoxTop = 1.15;        // the box's top above the baseline
  double scoreBoxHeight = 1.6;
  double scorePad = 0.35;           // the score's text from the box's right side
  double blankLineWidth = 0.5;
  double scoreBoxLineWidth = 0.6;

  // The footer (footer ems).
  double footerNoteGap = 2;         // between the note and the page number

  // A fraction and a problem's row (digit ems).
  double barGap = 0.17;             // between a number's ink and the bar
  double barOverhang = 0.22;        // the bar past the wider number, each side
  double barWidth = 0.055;          // the bar's line, and at least
  double barMinWidth = 0.5;         //   this many points
  double signGap = 0.32;            // around a sign
  double mixedGap = 0.08;           // between a mixed number's whole part and fraction
  double cancelledSize = 0.6;       // of the size: what is left of a cancelled factor
  double rowPadTop = 0.45;          // above the numerators' ink
  double rowPadBottom = 0.35;       // below the denominators' ink
  double cellPadX = 0.45;           // inside a cell, left and right
  double labelGap = 0.55;           // after the label 「(k)」
  double answerRoom = 3.4;          // the least room after 「＝」
  double problemShare = 0.8;        // of a cell's height, at most, for the problem's row
  double guideInset = 0.3;          // the guide lines short of a cell's corners
  double guideWidth = 0.4;

  // The working below a problem's row (ems of the working's size unless said).
  double workingScale = 0.62;       // the largest working size, of the digit size
  double stepWordGap = 0.4;         // after 「通分」 and 「約分」
  double groupGap = 1.0;            // between two steps on one line
  double workingPadTop = 0.15;      // above the first line's ink
  double workingLineGap = 0.3;      // between lines
  double workingPadBottom = 0.2;    // digit ems: above the cell's bottom
};

}  // namespace vestro
