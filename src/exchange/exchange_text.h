#pragma once

#include <QCoreApplication>

namespace k39 {

// The texts of the channel lists' and configuration documents' messages, through the
// translator.
class ExchangeText
{
    Q_DECLARE_TR_FUNCTIONS(k39::exchange)
};

} // namespace k39
