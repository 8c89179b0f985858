/*
 * Gives each control kind its name from one table kept in the enum's order, and gives a whole
 * control its name with the control's index appended for kinds made at run time.
 */
#include "Controls.h"

#include <array>

namespace kalvo {

namespace {
// In the order of the enum; a test checks that every name is there once.
constexpr std::array<std::string_view, CtlCount> kNames = {
    "Mimage", "Console", "Cal", "Anons", "Tablo",
    "K0", "K1", "K2", "K3", "K4", "K5", "K6", "K7", "K8", "K9",
    "Onn", "Calcon", "Trans", "Yes", "No", "Rst",
    "Next", "Mute", "Help", "Save", "Cucumber", "Exitt",
    "C0", "C1", "C2", "C3", "C4", "C5", "C6", "C7", "C8", "C9",
    "Cc", "Cp", "Cm", "Cu", "Cd", "Cr",
    "Fir1", "Fir2", "Fir3", "Fir4", "Fir5", "Fir6",
    "Cur1", "Cur2", "Cur3", "Cur4", "Cur5", "Cur6",
    "Shar1", "Shar2", "Shar3", "Shar4", "Shar5", "Shar6",
    "Firm1", "Do1", "Do2", "Do3", "Do4",
    "Constext", "Mon", "Whomove", "Pontomon", "LCD", "Con", "Time",
    "Panel", "Label1", "Ma", "Label2", "Speed", "UpDown1",
    "Saod", "SaodIm", "SaodChange", "Back",
    "Rec", "RecIm", "RecExit", "RecMan", "Rec1", "Rec2", "Rec3", "Rec4", "Rec5",
    "Timer1", "Quarz", "Timer2", "Clndr",
    "PlayerKindGroup", "PlayerNameEdit", "SlotButton", "SlotEdit", "RateMarker",
    "Main",
};
}  // namespace

// Indexes the table by the enum's value, so c must lie below CtlCount and the table must follow
// the enum's order.
std::string_view ctlName(Ctl c) { return kNames[static_cast<std::size_t>(c)]; }

std::string controlName(Control c) {
  std::string name(ctlName(c.ctl));
  // A run-time kind named "X" with index 2 gives "X2"; any other kind gives its bare name.
  if (isRunTimeKind(c.ctl)) name += std::to_string(c.index);
  return name;
}

}  // namespace kalvo
