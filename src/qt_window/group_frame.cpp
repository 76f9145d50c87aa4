#include "qt_window/group_frame.h"

#include <qdrawutil.h>
#include <QFontMetrics>
#include <QPainter>

namespace abacus {

GroupFrame::GroupFrame(const QString& caption, QWidget* parent) : QGroupBox(caption, parent) {
  setAlignment(Qt::AlignHCenter);
  // The whole rectangle is first filled with the face colour.
  setAutoFillBackground(true);
}

void GroupFrame::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  const QFontMetrics metrics(font());
  const int edge = metrics.height() / 2;
  qDrawShadeRect(&painter, QRect(0, edge, width(), height() - edge), palette(), /*sunken=*/true,
                 /*lineWidth=*/1, /*midLineWidth=*/0);
  // The caption sits on a gap in the top edge, two pixels clear each side.
  const int caption_width = metrics.horizontalAdvance(title()) + 4;
  const QRect caption((width() - caption_width) / 2, 0, caption_width, metrics.height());
  painter.fillRect(caption, palette().window());
  painter.setPen(palette().color(QPalette::WindowText));
  painter.drawText(caption, Qt::AlignCenter | Qt::TextSingleLine, title());
}

}  // namespace abacus
