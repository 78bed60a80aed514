/*
 * Lays out captioned text boxes from top to bottom, carrying one running position through the rows
 * and binding boxes to data where asked.
 */
#include "common/field_column.h"

#include "common/look.h"
#include "messages/notice_look.h"

namespace zk::common {

int placeFieldColumn(const FieldColumn& column, std::span<const CaptionedField> rows, int top)
{
    for (const CaptionedField& r : rows) {
        // From top 120 with step 330 and a gap of 90 on the second row, the boxes stand at 120 and
        // 540, and 870 is returned.
        top += r.gapBefore;
        messages::placeLabel(*r.label, column.labelLeft, top + column.labelDrop, column.labelWidth,
                             column.labelHeight, r.caption);
        r.label->setAlignment(column.alignment);
        r.box->move(column.boxLeft, top, r.width, column.boxHeight);
        if (column.boxFontSize > 0)
            r.box->setFont(arial(column.boxFontSize));
        if (r.field && column.data) {
            r.box->bind(*column.data, r.field);
            if (column.locked)
                r.box->setLocked(true);
        }
        top += column.step;
    }
    return top;
}

} // namespace zk::common
