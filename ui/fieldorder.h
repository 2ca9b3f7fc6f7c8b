#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class QWidget;

// The keyboard order of a form's fields: Enter or Down moves to the next enabled field, Up
// to the previous one. Enter on a button presses it instead. Owned by the form.
class FieldOrder : public QObject
{
    Q_OBJECT
public:
    explicit FieldOrder(QObject* owner) : QObject(owner) {}
    void add(QWidget* field);
    void add(const QList<QWidget*>& fields);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void step(qsizetype from, int direction);
    QList<QPointer<QWidget>> m_fields;
};
