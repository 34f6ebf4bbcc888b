#pragma once

#include <memory>
#include <string>
#include <vector>

#include <QDialog>

class QLineEdit;
class TFormVentanaSistemas;

// A developer's window for checking a section of control.txt by eye: the section typed is
// built into a systems window of its own. No command of the program shows it.
class TFormPrueba : public QDialog {
    Q_OBJECT
public:
    explicit TFormPrueba(const std::string& control, QWidget* padre = nullptr);
    ~TFormPrueba() override;

    // "Probar" (or Enter in the name box): the section built and shown in a new systems
    // window, kept until this window goes; null, after the builder's message, when the
    // section cannot be built.
    TFormVentanaSistemas* btnEjecutarClick();
    QLineEdit* dameSeccion() const { return edit1_; }

private:
    std::string control_;
    QLineEdit* edit1_;
    std::vector<std::unique_ptr<TFormVentanaSistemas>> ventanas_;
};
