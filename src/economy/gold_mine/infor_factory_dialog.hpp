#pragma once

#include "ui/dialogs/dialog_base.hpp"

namespace gw {

/// Shows a factory's picture and name, and what it does.
class InforFactoryDialog : public Singleton<InforFactoryDialog, DialogBase> {
public:
    void SetupDialog(int tier, int factoryNumber);
};

}  // namespace gw
