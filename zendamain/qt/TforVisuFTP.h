#pragma once

#include <QDialog>

class QPlainTextEdit;

// The update notice's history window: a later version exists on the server, and its
// change history in a fixed-width memo, closed with "Cerrar".
class TforVisuFTP : public QDialog {
public:
    explicit TforVisuFTP(QWidget* padre = nullptr);

    QPlainTextEdit& dameMemo() { return *mmVisu_; }

private:
    QPlainTextEdit* mmVisu_;
};
