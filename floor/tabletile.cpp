/*
 * Draws a table's button on the floor and works out where each part of it goes. The setters store
 * what they are given, refresh the accessible name where the spoken words depend on it, and ask
 * for a repaint; paintEvent then takes a fresh layout from currentLayout and draws it. The
 * geometry lies in layOutTile, a free function that touches no widget, so a layout can be had for
 * any size and font. It measures with the sizes and boldness that paintEvent sets, and the two
 * must stay in step or text spills out of its rectangle.
 */
#include "floor/tabletile.h"

#include <algorithm>

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QStyleOptionButton>

#include "floor/summary.h"
#include "ui/focuscolors.h"
#include "ui/moneytext.h"

namespace {

// In pixels. A text too large even at this size is still laid out at it, so an overflow is
// possible on a very small tile.
constexpr int kSmallestLetters = 8;

// Qt refuses a pixel size of zero or less, so the size is held at 1 or more. Boldness is set both
// ways: with a bold base font the plain lines would otherwise be measured wider than they are
// drawn.
QFont sized(const QFont& base, int pixelSize, bool bold)
{
    QFont f = base;
    f.setPixelSize(std::max(1, pixelSize));
    f.setBold(bold);
    return f;
}

// The largest letter size, up to `most`, at which every text fits `width` and `count` lines
// of it fit `height`.
int fittingSize(const QStringList& texts, int width, int height, int most, const QFont& base,
                bool bold)
{
    const int count = static_cast<int>(texts.size());
    // Goes down one pixel at a time, so the first size that fits is the largest. The smallest size
    // is not tested: it is the answer when nothing larger fits, and also when `most` is 8 or less.
    for (int px = most; px > kSmallestLetters; --px) {
        const QFontMetrics m(sized(base, px, bold));
        if (m.height() * count > height)
            continue;
        bool fits = true;
        for (const QString& t : texts)
            fits = fits && m.horizontalAdvance(t) <= width;
        if (fits)
            return px;
    }
    return kSmallestLetters;
}

// Lines stacked in `area`, centred both ways.
QList<TileLine> stacked(const QList<std::pair<TileLine::Kind, QString>>& texts, const QRect& area,
                        int px, const QFont& base)
{
    const QFontMetrics m(sized(base, px, false));
    const int lineHeight = m.height();
    const int total = lineHeight * static_cast<int>(texts.size());
    // Half of the spare height goes above the block: three lines of 15 in an area of 60 start 7
    // pixels down. If the lines are taller than the area the difference is negative, and the block
    // sticks out above and below.
    int top = area.top() + (area.height() - total) / 2;
    QList<TileLine> lines;
    for (const auto& [kind, text] : texts) {
        lines.append({kind, text, QRect(area.left(), top, area.width(), lineHeight), px});
        top += lineHeight;
    }
    return lines;
}

} // namespace

// The room is given out from the outside in: padding, then the band for the expected party, then
// the number alone or the number with details and marks. Each step leaves the next one less, so
// their order matters. A tile with no room left returns what was laid out so far, which may be
// nothing.
TileLayout layOutTile(const QSize& size, int tableNo, bool busy, const TileFacts& facts,
                      const QFont& font, const QString& coming)
{
    TileLayout layout;
    const QString number = QString::number(tableNo);
    // A tile of 140 by 70 gets a padding of 70 / 14 = 5, which leaves 130 by 60 inside. The
    // examples below go on with this tile.
    const int pad = std::max(2, std::min(size.width(), size.height()) / 14);
    QRect inner = QRect(QPoint(0, 0), size).adjusted(pad, pad, -pad, -pad);
    if (inner.width() <= 0 || inner.height() <= 0)
        return layout;
    if (!coming.isEmpty()) {
        // A quarter of the tile at most, so the number stays the largest thing on it.
        const int bandHeight = std::max(kSmallestLetters + 2, inner.height() / 4);
        // With 60 pixels inside, the letters start at 60 / 6 = 10 and must fit a band of 60 / 4 =
        // 15.
        const int px = fittingSize({coming}, inner.width(), bandHeight,
                                   std::max(kSmallestLetters, inner.height() / 6), font, false);
        const QFontMetrics m(sized(font, px, false));
        // The band is as high as the chosen font needs, which at the smallest size can be more
        // than bandHeight. Only the width is forced, by shortening the text.
        const QRect band(inner.left(), inner.top(), inner.width(), m.height());
        layout.lines.append({TileLine::Coming,
                             m.elidedText(coming, Qt::ElideRight, band.width()), band, px});
        // bottom() is the last row inside the band, hence the + 1. Moving the top edge keeps the
        // lower edge of `inner` where it was.
        inner.setTop(band.bottom() + 1);
        if (inner.height() <= 0)
            return layout;
    }
    if (!busy) {
        const int px = fittingSize({number}, inner.width(), inner.height(),
                                   inner.height() * 3 / 4, font, true);
        layout.lines.append({TileLine::Number, number, inner, px});
        return layout;
    }

    QList<std::pair<TileLine::Kind, QString>> details{
        {TileLine::Players, TableTile::playersText(facts.playersActive, facts.playersPaused)}};
    // Before a summary has priced the table its time and cost are only zeros, so they are left out
    // and the players line may grow into their room.
    if (facts.known) {
        details.append({TileLine::Time, playedText(facts.minutesPlayed)});
        details.append({TileLine::Cost, moneyText(facts.total)});
    }
    QStringList detailTexts;
    for (const auto& d : details)
        detailTexts << d.second;

    // A wide tile takes the number on its left, a tall one on its top.
    const bool wide = inner.width() >= inner.height();
    QRect numberArea;
    QRect detailArea;
    if (wide) {
        // Two fifths go to the number, here 52 of 130 pixels. The details take the remaining 78 by
        // subtraction, so rounding loses no pixel.
        const int split = inner.width() * 2 / 5;
        numberArea = QRect(inner.left(), inner.top(), split, inner.height());
        detailArea = QRect(inner.left() + split, inner.top(), inner.width() - split,
                           inner.height());
    } else {
        const int split = inner.height() * 2 / 5;
        numberArea = QRect(inner.left(), inner.top(), inner.width(), split);
        detailArea = QRect(inner.left(), inner.top() + split, inner.width(),
                           inner.height() - split);
    }
    // The marks sit in a row along the bottom of the number's area.
    const int markCount = int(facts.playersPaused > 0) + int(facts.alarmSet || facts.alarmFired);
    int markSize = 0;
    if (markCount > 0) {
        // Here min(60 / 3, 52 / 3) = 17, within the limits of 8 and 28. The number's area gives up
        // 18 rows before the number is measured, so the digits keep clear of the marks.
        markSize = std::clamp(std::min(numberArea.height() / 3, numberArea.width() / 3), 8, 28);
        numberArea.setBottom(numberArea.bottom() - markSize - 1);
    }
    const int numberPx = fittingSize({number}, numberArea.width(), numberArea.height(),
                                     numberArea.height(), font, true);
    // Digits of 42 pixels let the details start at 28, so the number stays dominant.
    const int detailPx =
        fittingSize(detailTexts, detailArea.width(), detailArea.height(),
                    std::max(kSmallestLetters, numberPx * 2 / 3), font, false);
    layout.lines.append({TileLine::Number, number, numberArea, numberPx});
    layout.lines.append(stacked(details, detailArea, detailPx, font));

    if (markCount > 0) {
        // The gap is a third of a mark. Two marks of 17 take 17 + 5 + 17 = 39 pixels; in an area
        // 52 wide that begins at x = 5 they stand at 11 and 33.
        const int rowWidth = markCount * markSize + (markCount - 1) * (markSize / 3);
        int left = numberArea.left() + (numberArea.width() - rowWidth) / 2;
        const int top = numberArea.bottom() + 1;
        auto addMark = [&](TileMark::Kind kind) {
            layout.marks.append({kind, QRect(left, top, markSize, markSize)});
            left += markSize + markSize / 3;
        };
        if (facts.playersPaused > 0)
            addMark(TileMark::Paused);
        if (facts.alarmFired)
            addMark(TileMark::AlarmFired);
        else if (facts.alarmSet)
            addMark(TileMark::AlarmSet);
    }
    return layout;
}

TableTile::TableTile(QWidget* parent) : QPushButton(parent), m_color(0, 192, 0)
{
    setFlat(true);
}

QString TableTile::playersText(int active, int paused)
{
    if (paused > 0)
        return tr("%1 + %2 paused").arg(active).arg(paused);
    return active == 1 ? tr("1 player") : tr("%1 players").arg(active);
}

void TableTile::setColor(const QColor& color)
{
    m_color = color;
    update();
}

void TableTile::setBusy(bool busy)
{
    if (m_busy == busy)
        return;
    m_busy = busy;
    // This resets `known` too, so when the table is next taken no time or cost of the last party
    // shows before setFacts brings new figures.
    if (!busy)
        m_facts = TileFacts();
    updateSpokenText();
    update();
}

void TableTile::setFacts(const TileFacts& facts)
{
    m_facts = facts;
    updateSpokenText();
    update();
}

void TableTile::setComing(const QString& coming)
{
    if (m_coming == coming)
        return;
    m_coming = coming;
    updateSpokenText();
    update();
}

// The caption is the tile's only record of its number; a caption that is no number would be laid
// out as 0.
TileLayout TableTile::currentLayout() const
{
    return layOutTile(size(), text().toInt(), m_busy, m_facts, font(), m_coming);
}

// A free table gives, for example, "Table 5, reserved 20:00 Smith, free". The party's text is
// spoken in full even where the drawn band shortens it.
QString TableTile::spokenText() const
{
    QString spoken = tr("Table %1").arg(text());
    if (!m_coming.isEmpty())
        spoken += tr(", reserved %1").arg(m_coming);
    if (!m_busy)
        return spoken + tr(", free");
    spoken += QStringLiteral(", ") + playersText(m_facts.playersActive, m_facts.playersPaused);
    if (m_facts.known)
        spoken += tr(", played %1, %2").arg(playedText(m_facts.minutesPlayed),
                                            moneyText(m_facts.total));
    if (m_facts.alarmFired)
        spoken += tr(", alarm reached");
    else if (m_facts.alarmSet)
        spoken += tr(", alarm set");
    return spoken;
}

void TableTile::updateSpokenText()
{
    setAccessibleName(spokenText());
}

void TableTile::paintEvent(QPaintEvent*)
{
    // The button's own painting is not called, so the outline, the focus frame and the pressed
    // look all have to be drawn here.
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Half a pixel in on each side keeps the one-pixel outline from being cut off at the widget's
    // edge.
    const QRectF body = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const qreal radius = std::min(width(), height()) / 8.0;
    // Disabled while a table number is typed, the floor keeps its colours: it stays readable.
    p.setPen(QPen(QColor(0, 0, 0), 1));
    p.setBrush(m_color);
    p.drawRoundedRect(body, radius, radius);
    const QColor ink = readableTextOn(m_color);

    const TileLayout layout = currentLayout();
    for (const TileLine& line : layout.lines) {
        QFont f = font();
        f.setPixelSize(line.pixelSize);
        f.setBold(line.kind == TileLine::Number);
        p.setFont(f);
        if (line.kind == TileLine::Coming) {
            // The party expected soon stands out on any colour of table: dark on pale yellow.
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(255, 242, 168));
            p.drawRoundedRect(QRectF(line.rect), 3, 3);
            p.setPen(QColor(0, 0, 0));
        } else {
            p.setPen(ink);
        }
        p.drawText(line.rect, Qt::AlignCenter, line.text);
    }
    for (const TileMark& mark : layout.marks) {
        const QRectF r = QRectF(mark.rect).adjusted(1, 1, -1, -1);
        switch (mark.kind) {
        case TileMark::Paused: {
            // Two bars, as on a player's pause key.
            p.setPen(Qt::NoPen);
            p.setBrush(ink);
            // The width is shared as half a bar of margin, a bar, a gap of one bar, a bar and
            // another half.
            const qreal bar = r.width() / 4;
            p.drawRect(QRectF(r.left() + bar * 0.5, r.top(), bar, r.height()));
            p.drawRect(QRectF(r.right() - bar * 1.5, r.top(), bar, r.height()));
            break;
        }
        case TileMark::AlarmSet: {
            // A clock face: the alarm waits.
            p.setPen(QPen(ink, std::max(1.0, r.width() / 10)));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(r);
            const QPointF c = r.center();
            p.drawLine(c, QPointF(c.x(), r.top() + r.height() * 0.22));
            p.drawLine(c, QPointF(r.left() + r.width() * 0.75, c.y()));
            break;
        }
        case TileMark::AlarmFired: {
            // A yellow disc with "!": the time or the amount has been reached.
            p.setPen(QPen(QColor(0, 0, 0), 1));
            p.setBrush(QColor(255, 214, 0));
            p.drawEllipse(r);
            QFont f = font();
            f.setPixelSize(std::max(6, int(r.height() * 0.8)));
            f.setBold(true);
            p.setFont(f);
            p.setPen(QColor(0, 0, 0));
            p.drawText(r, Qt::AlignCenter, QStringLiteral("!"));
            break;
        }
        }
    }
    if (hasFocus() || isDown()) {
        p.setPen(QPen(ink, 1, Qt::DotLine));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(body.adjusted(3, 3, -3, -3), radius, radius);
    }
}
