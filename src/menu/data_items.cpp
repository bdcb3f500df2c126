// The "Data" items of download services and converters that are programs of
// their own, outside this system: a notice says so and where the user goes
// instead.
#include <array>
#include <string>

#include "menu/core/alert_text.h"
#include "menu/core/record_files.h"
#include "menu/menu_functions.h"
#include "platform/toolkit/alert_box.h"

namespace kes::menu {

namespace {

struct OutsideService {
  int item;
  std::string_view name;
  std::string_view advice1;
  std::string_view advice2;
};

constexpr std::string_view kDownload1 = "Fetch the data with the service's own program, then";
constexpr std::string_view kDownload2 = "chart its files from the 'Graphics' menu.";

constexpr std::array kServices{
    OutsideService{1, "Prodigy", kDownload1, kDownload2},
    OutsideService{2, "SIGNAL download", kDownload1, kDownload2},
    OutsideService{5, "Radio Exchange (QM)", kDownload1, kDownload2},
    OutsideService{6, "Radio Exchange (PG)", kDownload1, kDownload2},
    OutsideService{7, "FINCOM (FNN)", kDownload1, kDownload2},
    OutsideService{8, "HDS", kDownload1, kDownload2},
    OutsideService{9, "Warner", kDownload1, kDownload2},
    OutsideService{10, "MX Data conversion", "Convert the files with the program of their maker,",
                   "then chart them from the 'Graphics' menu."},
    OutsideService{11, "Manual Data Entry", "Type a day's quote on the chart screen instead: choose",
                   "a chart from the 'Graphics' menu, then press Ctrl+A."},
};

// Items 1 and 2 hand over to a download program that starts the menu program
// again when it is done; screen.dis says so, and that start skips the title.
bool HandsOver(int item) { return item == 1 || item == 2; }

}  // namespace

void ShowOutsideService(MenuState& state, int item) {
  if (HandsOver(item)) {
    state.colour_file.ReturnFlag = 1;
    WriteColourFile(state);
  }
  for (const OutsideService& service : kServices) {
    if (service.item != item) continue;
    toolkit::AlertBox(
        state.console, toolkit::PrintMode::Centred,
        AlertText({"NOTICE", "", "The " + std::string(service.name) + " program is not part of KESTRELLA!.", "",
                   service.advice1, service.advice2}),
        8, 10, 16, 70);
  }
}

}  // namespace kes::menu
