# The typical road of the no-tax edition: the registry opens cash at 10,000 (元入金 10,000), the
# journal holds one cash sale of 5,000. The statements menu loads the layouts and the journal; the
# income statement comes first (line 1 is 5,000, and so is the income before the deduction, which is
# below 100,000 and so is deducted whole), then the balance sheet (cash is its opening plus 5,000, the
# income is carried into right-hand row 24, both totals are 15,000). Both print.
click Form1.Option2
click Form1.Command1
click Form18.Command1
click Form13.Command3
click Form9.Command1
show forms
click Form10.Command1
show Form10.MSFlexGrid1
select Form10.List1 650,000
show Form10.MSFlexGrid1(44,2)
show Form10.MSFlexGrid1(45,2)
answer printer ok
click Form10.Command3
show printout
click Form10.Command2
show forms
click Form11.Command1
show Form11.MSFlexGrid1
answer printer ok
click Form11.Command3
show printout
echo -- a cancelled printer dialog prints nothing
answer printer cancel
click Form11.Command3
show printout
click Form11.Command2
show forms
show messages
