#pragma once

#include <functional>

namespace resonel {

// The panel that a SignupManager sits on: another component of the same object.
class SignupHostPanel {
 public:
  // As the panel's own close button does, which may also leave this part of the scene.
  virtual void ButtonClose() = 0;
  // Runs `action`, if there is one, once the panel is closed.
  virtual void ClosePanel(std::function<void()> action) = 0;

  // After half a second, shows the "Processing..." dialog. Does nothing while that is under way.
  virtual void StartCoroutineProcessing() = 0;
  virtual void CancelCoroutineProcessing() = 0;

 protected:
  ~SignupHostPanel() = default;
};

}  // namespace resonel
