// PLACEHOLDER: replaced by the settings mapping.
#include "function_settings.h"
namespace k39 {
void RefreshData(FunctionSettings&, const RadioImage&) {}
void StoreData(const FunctionSettings&, RadioImage&) {}
void setCompander(FunctionSettings&, bool) {}
void setScramblerActivation(FunctionSettings&, bool) {}
}
