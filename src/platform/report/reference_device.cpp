/*
 * Answers Qt's questions about size and resolution from the page layout alone, so that text
 * measured against this device comes out at kDpi whatever device later shows it.
 */
#include "platform/report/reference_device.h"

#include <climits>

namespace platform::report {

int ReferenceDevice::metric(PaintDeviceMetric m) const
{
    // The whole sheet, margins included; paintRect() gives the part inside them in the same units.
    const QRect full = page_.fullRectPixels(kDpi);
    const QSizeF mm = page_.fullRect(QPageLayout::Millimeter).size();
    switch (m) {
    case PdmWidth:
        return full.width();
    case PdmHeight:
        return full.height();
    case PdmWidthMM:
        return qRound(mm.width());
    case PdmHeightMM:
        return qRound(mm.height());
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY:
        return kDpi;
    case PdmDepth:
        return 32;
    case PdmNumColors:
        return INT_MAX;
    case PdmDevicePixelRatio:
        return 1;
    case PdmDevicePixelRatioScaled:
        return int(devicePixelRatioFScale());
    }
    return QPaintDevice::metric(m);
}

} // namespace platform::report
