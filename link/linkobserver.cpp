/*
 * Gives the class one home for its vtable, with callbacks that ignore their records.
 */
#include "link/linkobserver.h"

LinkObserver::~LinkObserver() = default;

void LinkObserver::transactionStarted(const Transaction &) {}

void LinkObserver::pollAnswered(const Poll &) {}

void LinkObserver::transactionFinished(const Finished &) {}

void LinkObserver::controlTransferDone(const ControlTransfer &) {}
