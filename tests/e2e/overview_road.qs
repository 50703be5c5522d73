# The whole road of a new user of the no-tax edition, from an empty data folder: opening balances,
# an entry posted on the journal screen, its ledger, and the annual statements computed from it:
# line 1 is 5,000, cash is its opening plus 5,000 and the balance sheet balances.
click Form1.Option2
click Form1.Command1
click Form18.Command1
echo -- opening balances: cash 10,000 against capital 10,000, saved
click Form13.Command1
click Form4.Command2
select Form6.List2 100
type Form6.Text2 10000
click Form6.Command3
select Form6.List2 620
type Form6.Text2 10000
click Form6.Command3
click Form6.Command5
show Form6.Label2
echo -- next page saves the balance-sheet registry, the menu button the income-statement one
click Form6.Command1
click Form7.Command6
show forms
echo -- the first opening of the journal finds no journal file yet: the screen opens and says so
click Form13.Command2
show forms
show messages
echo -- 110 / 100 / 700 / 5000
type form2.Text1 110
type form2.Text2 100
type form2.Text3 700
type form2.Text4 5000
type form2.Text5 売上
click form2.Command1
show form2.MSFlexGrid1(1,0)
show form2.MSFlexGrid1(1,3)
show form2.MSFlexGrid1(1,5)
show form2.MSFlexGrid1(1,6)
show form2.Label12
echo -- the cash ledger
click form2.Command5
type Form3.Text1 100
click Form3.Command1
show Form3.MSFlexGrid1
click Form3.Command2
echo -- the annual statements
click Form13.Command3
click Form9.Command1
click Form10.Command1
show Form10.MSFlexGrid1(1,2)
show Form10.MSFlexGrid1(43,2)
click Form10.Command2
click Form11.Command1
show Form11.MSFlexGrid1(1,2)
show Form11.MSFlexGrid1(24,5)
show Form11.MSFlexGrid1(25,2)
show Form11.MSFlexGrid1(25,5)
show messages
