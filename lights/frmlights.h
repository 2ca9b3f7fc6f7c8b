#pragma once

#include <QWidget>

#include "lights/lightsetup.h"

class LightSwitchboard;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;
class QTreeWidget;
struct Services;

// The settings screen's Lights section: the relay controllers (how each is reached and which
// desk drives it), each table's controller and channel, and how the lights follow the floor.
// The lists change on the screen; Save stores the whole as one transaction. Test switches the
// chosen table's light on for two seconds and off through the controller as shown, and says
// what it answered.
class frmLights : public QWidget
{
    Q_OBJECT
public:
    frmLights(Services& services, QWidget* owner, const QString& employeeID = QString());

    void load();
    bool save();
    void test();
    // The Test answer as shown.
    QString testAnswer() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QWidget* buildControllers();
    QWidget* buildTables();
    void showSetup();
    void controllerChosen();
    void tableChosen();
    void putController();
    void removeController();
    void putTable();
    void removeTable();
    void testAnswered(int controllerNo, int channel, bool on, bool ok, const QString& answer);
    LightsSetup typed() const;
    bool refuse(const QString& problem, QWidget* field);
    LightSwitchboard& board();

    Services& m_services;
    QString m_employeeID;
    LightsSetup m_setup;  // as the lists show it
    LightsSetup m_loaded; // as stored when the screen was filled
    bool m_saved = false;

    QTreeWidget* m_lstControllers = nullptr;
    QLineEdit* m_txtControllerNo = nullptr;
    QComboBox* m_cboControllerKind = nullptr;
    QLineEdit* m_txtControllerAddress = nullptr;
    QLineEdit* m_txtControllerPort = nullptr;
    QLineEdit* m_txtControllerUnit = nullptr;
    QLineEdit* m_txtControllerBaud = nullptr;
    QLineEdit* m_txtControllerTimeout = nullptr;
    QLineEdit* m_txtControllerWorkstation = nullptr;
    QPushButton* m_cmdPutController = nullptr;
    QPushButton* m_cmdRemoveController = nullptr;

    QTreeWidget* m_lstTables = nullptr;
    QLineEdit* m_txtLightTable = nullptr;
    QLineEdit* m_txtLightController = nullptr;
    QLineEdit* m_txtLightChannel = nullptr;
    QPushButton* m_cmdPutTable = nullptr;
    QPushButton* m_cmdRemoveTable = nullptr;
    QPushButton* m_cmdTestLight = nullptr;
    QLabel* m_lblTestAnswer = nullptr;

    QCheckBox* m_chkOffWhilePaused = nullptr;
    QLineEdit* m_txtGraceSeconds = nullptr;
    QPushButton* m_cmdSave = nullptr;
    QPushButton* m_cmdClose = nullptr;

    LightSwitchboard* m_ownBoard = nullptr; // when no main screen drives the lights
    QTimer* m_testOff = nullptr;
    int m_testController = 0;
    int m_testChannel = -1;
    QString m_testOnAnswer;
};

// Opens the Lights screen owned by owner (the settings screen), filled from the file.
void openLights(Services& services, QWidget* owner, const QString& employeeID = QString());
