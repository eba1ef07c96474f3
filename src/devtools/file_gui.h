#pragma once

#include "devtools/file_manager.h"
#include "engine/base/log.h"

namespace resonel {

// Starts the file manager. It draws nothing.
class FileGUI final : public Component {
 private:
  void OnFirstFrame() override {
    Log::Info("Starting File Manager GUI");
    FileManager::Instance().initialize();
  }
};

}  // namespace resonel
