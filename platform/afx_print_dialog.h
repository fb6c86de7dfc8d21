// The print dialog: the printer, the pages and the copies, then a printer
// device context for them. Printers are those of the system's print server
// (CUPS; CUPS_SERVER names another server).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/afx_types.h"

namespace vestro {

class CWnd;
// What the system keeps of a chosen printer, for the contexts that print
// on it; each port has its own.
struct CPrinterChoice;

inline constexpr DWORD PD_ALLPAGES = 0x00000000;
inline constexpr DWORD PD_SELECTION = 0x00000001;
inline constexpr DWORD PD_PAGENUMS = 0x00000002;
inline constexpr DWORD PD_NOSELECTION = 0x00000004;
inline constexpr DWORD PD_NOPAGENUMS = 0x00000008;
inline constexpr DWORD PD_HIDEPRINTTOFILE = 0x00100000;

// Pages and copies are 32 bits wide, as the system's newer print dialog
// has them: a sheet may have more than 65 535 pages.
struct PRINTDLG {
  DWORD Flags = PD_ALLPAGES;
  DWORD nFromPage = 1;
  DWORD nToPage = 1;
  DWORD nMinPage = 1;
  DWORD nMaxPage = 1;
  DWORD nCopies = 1;
};

class CPrintDialog {
 public:
  explicit CPrintDialog(BOOL bPrintSetupOnly,
                        DWORD dwFlags = PD_ALLPAGES | PD_NOPAGENUMS | PD_HIDEPRINTTOFILE | PD_NOSELECTION,
                        CWnd* pParentWnd = nullptr);
  ~CPrintDialog();
  CPrintDialog(const CPrintDialog&) = delete;
  CPrintDialog& operator=(const CPrintDialog&) = delete;

  // Chooses the default printer (the first there is when none is marked)
  // without asking. FALSE when the system has no printer.
  BOOL GetDefaults();
  // Modal; IDOK with a printer and pages chosen, IDCANCEL otherwise (also
  // when there is no printer to choose).
  INT_PTR DoModal();

  std::string GetDeviceName() const { return m_strDeviceName; }
  BOOL PrintAll() const { return (m_pd.Flags & PD_PAGENUMS) == 0; }
  BOOL PrintRange() const { return (m_pd.Flags & PD_PAGENUMS) != 0; }
  int GetFromPage() const { return PrintRange() ? m_pd.nFromPage : m_pd.nMinPage; }
  int GetToPage() const { return PrintRange() ? m_pd.nToPage : m_pd.nMaxPage; }
  int GetCopies() const { return m_pd.nCopies; }
  // A new printer context for the chosen printer and copies (nullptr before
  // a printer was chosen). Attach it to a CDC, which deletes it.
  HDC GetPrinterDC() const;

  PRINTDLG m_pd;

 private:
  CWnd* m_pParentWnd;
  std::string m_strDeviceName;
  std::shared_ptr<CPrinterChoice> m_pChoice;  // null before a printer was chosen
};

// What a print dialog asks: what a presenter receives and answers.
struct CPrintDialogRequest {
  std::vector<std::string> printers;  // the system's printers
  std::string defaultPrinter;         // "" when none is marked
  CWnd* owner = nullptr;
  PRINTDLG pd;             // pages and copies; the presenter may change them
  std::string printer;     // the answer, for IDOK: one of printers
};

// Answers print dialogs instead of the person: sets printer (and pd) and
// returns IDOK, or returns IDCANCEL. Replacing returns the previous
// presenter; an empty one restores the dialog on screen.
using CPrintDialogPresenter = std::function<int(CPrintDialogRequest&)>;
CPrintDialogPresenter AfxSetPrintDialogPresenter(CPrintDialogPresenter presenter);

// The names of the system's printers, and the default one ("" for none).
std::vector<std::string> AfxGetPrinterNames();
std::string AfxGetDefaultPrinterName();

}  // namespace vestro
