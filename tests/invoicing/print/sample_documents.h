// Documents made up for printing tests and benchmarks, as the editor holds
// them after a recalculation.
#pragma once

#include "invoicing/print/document_texts.h"

namespace zk::test {

// The sample documents' customer, without a second address line, and our
// reference.
inline void sampleCustomer(invoicing::DocumentTexts& d)
{
    d.customerName = "Kund AB";
    d.address1 = "Kundvägen 1";
    d.postCode = "123 45";
    d.town = "Kundby";
    d.customerNumber = "4711";
    d.contact = "Karl Kund";
    d.ourReference = "Anna Berg";
}

// A recalculated invoice of three lines to a customer without a second
// address line: the totals are those the editor writes for these lines
// (prices excluding VAT, rebate mode, öre rounding on).
inline invoicing::DocumentTexts sampleInvoice()
{
    invoicing::DocumentTexts d;
    d.kind = "1";
    d.percentMode = "0";
    d.priceBasis = "0";
    d.number = "10001";
    sampleCustomer(d);
    d.date = "2026-01-15";
    d.dueDate = "2026-02-14";
    d.lines[0] = {"Konsulttimmar", "10", "850", "0", "25", "8500,00", "10625,00"};
    d.lines[1] = {"Kabel 5 m", "2,5", "149,50", "10", "25", "336,38", "420,47"};
    d.lines[2] = {"Frakt", "1", "95", "0", "25", "95,00", "118,75"};
    d.vat = "2232,85";
    d.totalExVat = "8931,38";
    d.totalIncVat = "11164,23";
    d.toPayKronor = "11164";
    d.toPayOre = "00";
    d.roundingWhenOn = "-0,23";
    d.rounding = "-0,23";
    return d;
}

// A document rebate typed into the sample invoice, with the amounts and
// totals the editor recalculates for a rebate of 10 %.
inline void withDocumentRebate(invoicing::DocumentTexts& d, const char* typed)
{
    d.rebate = typed;
    d.rebateExVat = "893,14";
    d.rebateIncVat = "1116,43";
    d.totalExVat = "8038,24";
    d.totalIncVat = "10047,80";
    d.vat = "2009,56";
    d.toPayKronor = "10048";
    d.roundingWhenOn = d.rounding = "0,20";
}

} // namespace zk::test
