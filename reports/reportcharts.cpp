/*
 * Turns report figures into pictures by two routes. The bar charts share one builder, fed with
 * categories and values by the two chart functions; the QChart they return can go to chartPicture,
 * which lays it out in a temporary scene and renders it to an image. The weekday grid uses no
 * chart: it is painted cell by cell from the peak-hours figures. Nothing is kept between calls,
 * and a chart is still the caller's to delete after it has been pictured.
 */
#include "reports/reportcharts.h"

#include <algorithm>

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QFontMetricsF>
#include <QCoreApplication>
#include <QGraphicsScene>
#include <QPainter>
#include <QValueAxis>

#include "data/hallformat.h"
#include "ui/moneytext.h"
#include "ui/weekdays.h"

namespace {

// This file's texts in the operator's language.
struct Texts
{
    // The name in brackets is the context translations are looked up under; with another name tr()
    // would find none and give the English text back.
    Q_DECLARE_TR_FUNCTIONS(reportcharts)
};

// Categories and values pair up by position, and values needs at least one entry, as the scale is
// taken from its largest. The chart owns the series and both axes, and the series owns its set, so
// deleting the chart frees them all.
QChart* barChart(const QString& title, const QString& setName, const QStringList& categories,
                 const QList<qreal>& values)
{
    auto* chart = new QChart;
    chart->setTitle(title);
    // chartPicture renders without waiting, so an animated chart would be caught at the start of
    // its movement.
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->legend()->hide();
    auto* set = new QBarSet(setName);
    set->append(values);
    auto* series = new QBarSeries;
    series->append(set);
    chart->addSeries(series);
    auto* x = new QBarCategoryAxis;
    x->append(categories);
    // Twenty-four hours side by side: Qt cuts every two-digit hour to "…" although it fits
    // the bar's width, so many categories get a smaller face written whole.
    if (categories.size() > 12) {
        QFont small = x->labelsFont();
        small.setPixelSize(9);
        x->setLabelsFont(small);
        x->setTruncateLabels(false);
    }
    chart->addAxis(x, Qt::AlignBottom);
    // Attaching works once both the series and the axis belong to the chart, so addSeries and
    // addAxis come first.
    series->attachAxis(x);
    auto* y = new QValueAxis;
    // A tenth of headroom over the tallest bar, and at least 1 so that a period without revenue
    // still has a scale. A largest value of 5 gives 5.5 and labels with two decimals; 200 gives
    // about 220 and whole figures.
    const qreal top = std::max(1.0, *std::max_element(values.begin(), values.end()) * 1.1);
    // The axis writes the hall's symbol in its place; the figures are Qt's own.
    const HallFormat& hall = hallFormat();
    const QString figure = top < 10 ? QStringLiteral("%.2f") : QStringLiteral("%.0f");
    y->setLabelFormat(hall.symbolAfter ? figure + u' ' + hall.currencySymbol
                                       : hall.currencySymbol + figure);
    y->setRange(0, top);
    chart->addAxis(y, Qt::AlignLeft);
    series->attachAxis(y);
    return chart;
}

} // namespace

QChart* peakHoursChart(const PeakHours& peaks)
{
    QStringList hours;
    QList<qreal> values;
    // Hours without sales get their zero bar too, so a bar's place on the axis is its hour.
    for (int h = 0; h < 24; ++h) {
        hours << QString::number(h);
        values << peaks.revenueByHour[static_cast<size_t>(h)].toDouble();
    }
    return barChart(Texts::tr("Revenue by hour of day"), Texts::tr("Revenue"), hours, values);
}

QChart* tableUseChart(const TableUse& use)
{
    QStringList tables;
    QList<qreal> values;
    for (const TableUseRow& row : use.rows) {
        tables << QString::number(row.table);
        values << row.revenue.toDouble();
    }
    // With no rows, one unnamed zero bar stands in: barChart reads the largest value and must not
    // get an empty list.
    if (tables.isEmpty()) {
        tables << QString();
        values << 0.0;
    }
    return barChart(Texts::tr("Table-time revenue by table"), Texts::tr("Table-time revenue"),
                    tables, values);
}

QImage chartPicture(QChart* chart, const QSize& size)
{
    QImage picture(size, QImage::Format_ARGB32);
    picture.fill(Qt::white);
    QGraphicsScene scene;
    scene.addItem(chart);
    // The chart, the scene and the target rectangle share one size, so the drawing is not scaled
    // and its text keeps its proportions.
    chart->setGeometry(QRectF(QPointF(0, 0), QSizeF(size)));
    scene.setSceneRect(QRectF(QPointF(0, 0), QSizeF(size)));
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    scene.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)), scene.sceneRect());
    painter.end();
    // A scene deletes the items it still holds when it goes out of scope; taking the chart out
    // hands it back to the caller alive.
    scene.removeItem(chart);
    return picture;
}

QImage peakGridPicture(const PeakHours& peaks, const QSize& size)
{
    QImage picture(size, QImage::Format_ARGB32);
    picture.fill(Qt::white);
    QPainter p(&picture);
    // From the top: the title, the hours, seven weekday rows, the shades' legend.
    const double band = size.height() / 10.0;
    const int left = size.width() / 8;
    const double top = 2 * band;
    const double cellW = (size.width() - left) / 24.0;
    const double cellH = band;
    Currency best;
    for (const auto& day : peaks.revenueGrid)
        for (const Currency& c : day)
            best = std::max(best, c);
    // Red and green fall together while blue stays full: share 0 is white (255), 0.5 gives 155 and
    // 1 gives 55, dark enough to stand out yet clearly blue.
    const auto shadeOf = [](double share) {
        const int shade = 255 - static_cast<int>(share * 200);
        return QColor(shade, shade, 255);
    };
    QFont font = p.font();
    font.setPixelSize(std::max(8, static_cast<int>(std::min(cellH, cellW) * 0.6)));
    QFont bold = font;
    bold.setBold(true);
    p.setPen(Qt::black);
    p.setFont(bold);
    p.drawText(QRectF(0, 0, size.width(), band), Qt::AlignCenter,
               Texts::tr("Revenue by weekday and hour"));
    p.setFont(font);
    // A caption every third hour, starting at its own column and free to run over the next two, so
    // the digits have room.
    for (int h = 0; h < 24; h += 3)
        p.drawText(QRectF(left + h * cellW, band, cellW * 3, band), Qt::AlignLeft | Qt::AlignBottom,
                   QString::number(h));
    for (int w = 0; w < 7; ++w) {
        p.setPen(Qt::black);
        p.drawText(QRectF(0, top + w * cellH, left - 4, cellH), Qt::AlignRight | Qt::AlignVCenter,
                   weekdayAbbreviation(w + 1));
        for (int h = 0; h < 24; ++h) {
            const Currency c = peaks.revenueGrid[static_cast<size_t>(w)][static_cast<size_t>(h)];
            p.setPen(QColor(220, 220, 220));
            // Without any takings best is zero; the test avoids dividing by it and leaves the grid
            // white.
            p.setBrush(shadeOf(best.isZero() ? 0.0 : c.toDouble() / best.toDouble()));
            p.drawRect(QRectF(left + h * cellW, top + w * cellH, cellW, cellH));
        }
    }
    // The legend: five shades from none to the best hour's revenue, named at both ends.
    const double legendY = top + 7 * cellH + band * 0.15;
    const double legendH = band * 0.7;
    const QString none = moneyText(Currency());
    const QString most = moneyText(best);
    const QFontMetricsF metrics(font);
    double x = left;
    p.setPen(Qt::black);
    p.drawText(QRectF(x, legendY, metrics.horizontalAdvance(none) + 4, legendH),
               Qt::AlignLeft | Qt::AlignVCenter, none);
    x += metrics.horizontalAdvance(none) + 8;
    for (int i = 0; i < 5; ++i) {
        p.setPen(QColor(220, 220, 220));
        // Shares 0, 0.25, 0.5, 0.75 and 1 through the same function as the cells, so legend and
        // grid cannot drift apart.
        p.setBrush(shadeOf(i / 4.0));
        p.drawRect(QRectF(x + i * cellW, legendY, cellW, legendH));
    }
    x += 5 * cellW + 4;
    p.setPen(Qt::black);
    p.drawText(QRectF(x, legendY, size.width() - x, legendH), Qt::AlignLeft | Qt::AlignVCenter,
               Texts::tr("%1 (the best hour)").arg(most));
    p.end();
    return picture;
}
