#include "forms/941/Form941Return.h"

using FormCents::text;

namespace {

QString optionalText(const std::optional<FormCents::Cents> &amount)
{
    return amount ? text(*amount) : QString();
}

void partThree(Form941Return &r, const SavedLinesRow &saved)
{
    r.businessClosed = saved.flag(T117::i17);
    r.finalWagesDate = {saved.text(T117::i171), saved.text(T117::i172), saved.text(T117::i173)};
    r.seasonalEmployer = saved.flag(T117::i18);
    // Lines 21 and 22 are reserved on the 2023 form.
    r.line19 = text(saved.amount(T117::i19));
    r.line20 = text(saved.amount(T117::i20));
    r.line23 = text(saved.amount(T117::i23));
    r.line24 = text(saved.amount(T117::i24));
    r.line25 = text(saved.amount(T117::i25));
    r.line26 = text(saved.amount(T117::i26));
    r.line27 = text(saved.amount(T117::i27));
    r.line28 = text(saved.amount(T117::i28));
}

} // namespace

Form941Return Form941Return::from(const Form941Figures &f, const Form941Company &company)
{
    Form941Return r;
    r.period = f.period;
    r.company = company;
    r.employees = QString::number(f.employees);
    r.wages = text(f.wages);
    r.incomeTax = text(f.incomeTax);
    r.noSocialSecurityOrMedicare = f.noSocialSecurityOrMedicare;
    r.socialSecurityWages = text(f.socialSecurityWages);
    r.socialSecurityTax = text(f.socialSecurityTax);
    r.sickLeaveWages = text(f.sickLeaveWages);
    r.sickLeaveTax = text(f.sickLeaveTax);
    r.familyLeaveWages = text(f.familyLeaveWages);
    r.familyLeaveTax = text(f.familyLeaveTax);
    r.tips = text(f.tips);
    r.tipsTax = text(f.tipsTax);
    r.medicareWages = text(f.medicareWages);
    r.medicareTax = text(f.medicareTax);
    r.additionalMedicareWages = text(f.additionalMedicareWages);
    r.additionalMedicareTax = text(f.additionalMedicareTax);
    r.line5e = text(f.line5e);
    r.line5f = text(f.line5f);
    r.line6 = text(f.line6);
    r.line7 = text(f.fractionsOfCents);
    r.line8 = text(f.sickPay);
    r.line9 = text(f.tipsAndLife);
    r.line10 = text(f.line10);
    r.line11a = text(f.credit11a);
    r.line11b = text(f.credit11b);
    r.line11d = text(f.credit11d);
    r.line11g = text(f.line11g);
    r.line12 = text(f.line12);
    r.line13a = text(f.deposits13a);
    r.line13c = text(f.credit13c);
    r.line13e = text(f.credit13e);
    r.line13g = text(f.line13g);
    r.line14 = optionalText(f.balanceDue);
    r.line15 = optionalText(f.overpayment);
    r.applyToNextReturn = f.applyToNextReturn;
    r.sendRefund = f.sendRefund;
    r.depositSchedule = f.depositSchedule;
    for (size_t month = 0; month < r.months.size(); ++month)
        r.months[month] = text(f.months[month]);
    r.monthsTotal = text(f.monthsTotal);
    if (f.savedLines)
        partThree(r, *f.savedLines);
    r.days = f.days;
    return r;
}
