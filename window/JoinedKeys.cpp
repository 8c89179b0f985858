#include "JoinedKeys.h"

#include "Errors.h"
#include "MainWindow.h"

namespace kalvo {

void JoinedKeys::Click(Control c) {
  switch (c.ctl) {
    case Ctl::Help: try { help_.showTopic("help.hlp", 1);
      } catch (const FileError& e) {
        window_.errorMessage(std::string("Справка недоступна. ") + e.what());
      }
      break;
    case Ctl::Cucumber: extras_.joke(); break;
    case Ctl::Next: extras_.nextTune(); break;
    case Ctl::Mute: extras_.pauseResume(); break;
    case Ctl::Exitt:
      if (window_.messageBox("Вы действительно хотите выйти?", BoxKind::Confirmation) ==
          Answer::Yes)
        window_.closeWindow();
      break;
    case Ctl::RecExit: window_.closeWindow(); break;
    default: break;
  }
}

void JoinedKeys::Tick(Ctl timer) {
  if (timer == Ctl::Timer1) extras_.watchMusic();
}

}  // namespace kalvo
