#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>

#include <functional>

// Runs `hacer` on the modal dialog of type D once the event loop shows it.
template <class D>
void alAbrir(std::function<void(D&)> hacer) {
    QTimer::singleShot(0, [hacer] {
        auto* d = qobject_cast<D*>(QApplication::activeModalWidget());
        if (!d) {
            ADD_FAILURE() << "no dialog";
            return;
        }
        hacer(*d);
        if (d->isVisible()) d->reject();   // a failed check never leaves the test waiting
    });
}
