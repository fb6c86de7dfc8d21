// The dialog platform in one include.
#pragma once

#include "platform/afx_controls.h"
#include "platform/afx_dc.h"
#include "platform/afx_dialog.h"
#include "platform/afx_file_dialog.h"
#include "platform/afx_help.h"
#include "platform/afx_message_box.h"
#include "platform/afx_msgmap.h"
#include "platform/afx_pages.h"
#include "platform/afx_preview.h"
#include "platform/afx_print_dialog.h"
#include "platform/afx_resources.h"
#include "platform/afx_types.h"
#include "platform/afx_winapp.h"
#include "platform/afx_windows_requests.h"
#include "platform/afx_wnd.h"
