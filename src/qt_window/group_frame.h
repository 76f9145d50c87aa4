#pragma once

#include <QGroupBox>

namespace abacus {

// A group box drawn as the calculator's players know it: an etched frame
// whose top edge runs through the middle of the caption, the caption centred
// on it in the box's window-text colour, and no tint inside, so that the
// labels' face-coloured backgrounds blend in.
class GroupFrame : public QGroupBox {
  Q_OBJECT

 public:
  GroupFrame(const QString& caption, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace abacus
