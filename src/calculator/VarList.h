#pragma once
// The variables window.

#include "ListWindow.h"

namespace quorbel {

class TForm4 : public TListWindow {
    Q_OBJECT

public:
    explicit TForm4(TCalculatorInput& calculator, QWidget* parent = nullptr);
};

} // namespace quorbel
