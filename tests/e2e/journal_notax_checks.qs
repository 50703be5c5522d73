# The entry checks of the no-tax journal: each failing box shows its message on the red line and
# nothing else changes: the boxes keep their text, the voucher number stays, no cell is written and
# neither file is rewritten (the journal file of three lines stays as seeded). The date must name a
# real day and each code must be one of the account chart's codes.
click Form1.Option2
click Form1.Command1
click Form18.Command1
click Form13.Command2
show form2.Label12
echo -- all boxes empty
click form2.Command1
show form2.Label10
echo -- dates: letters, then no real day (month 13, February 30, day 0, month 0, December 32, 1399, a negative), the amount empty
type form2.Text2 100
type form2.Text3 700
type form2.Text1 abc
click form2.Command1
show form2.Label10
type form2.Text1 1301
click form2.Command1
show form2.Label10
type form2.Text1 230
click form2.Command1
show form2.Label10
type form2.Text1 100
click form2.Command1
show form2.Label10
type form2.Text1 5
click form2.Command1
show form2.Label10
type form2.Text1 1232
click form2.Command1
show form2.Label10
type form2.Text1 1399
click form2.Command1
show form2.Label10
type form2.Text1 -110
click form2.Command1
show form2.Label10
echo -- debit codes: empty, letters, outside the chart (a totals row, a derived line), a fraction, beyond 16 bits
type form2.Text1 110
type form2.Text4 5000
type form2.Text2 
click form2.Command1
show form2.Label10
type form2.Text2 abc
click form2.Command1
show form2.Label10
type form2.Text2 340
click form2.Command1
show form2.Label10
type form2.Text2 730
click form2.Command1
show form2.Label10
type form2.Text2 99.5
click form2.Command1
show form2.Label10
type form2.Text2 40000
click form2.Command1
show form2.Label10
echo -- credit codes: empty, letters, outside the chart, 100.4
type form2.Text2 100
type form2.Text3 
click form2.Command1
show form2.Label10
type form2.Text3 ７００
click form2.Command1
show form2.Label10
type form2.Text3 1010
click form2.Command1
show form2.Label10
type form2.Text3 100.4
click form2.Command1
show form2.Label10
echo -- amounts: empty, letters, one past the largest 32-bit number, an exponent
type form2.Text3 700
type form2.Text4 
click form2.Command1
show form2.Label10
type form2.Text4 五千
click form2.Command1
show form2.Label10
type form2.Text4 2147483648
click form2.Command1
show form2.Label10
type form2.Text4 5e3
click form2.Command1
show form2.Label10
echo -- nothing else changed
show form2.Text1
show form2.Text2
show form2.Text3
show form2.Text4
show form2.Label12
show form2.Label13
expect form2.MSFlexGrid1(2,0) 
show messages
