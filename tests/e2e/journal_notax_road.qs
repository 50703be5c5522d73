# The typical road of the no-tax edition: the menu opens the journal (the file loads into the journal),
# entries are posted with both account names, the journal file (5999 lines) and the counter file are
# rewritten, the boxes empty and the voucher number moves on. Then the journal screen's own buttons.
click Form1.Option2
click Form1.Command1
click Form18.Command1
echo -- a user-named account: 260 named in the registry grid, not saved; 270 left unnamed
click Form13.Command1
click Form4.Command2
select Form6.List1 260
type Form6.Text1 ソフトウェア
click Form6.Command2
click Form6.Command6
click Form13.Command2
show forms
show form2.Label12
show form2.Label13
echo -- 110 / 100 / 700 / 5000
type form2.Text1 110
type form2.Text2 100
type form2.Text3 700
type form2.Text4 5000
type form2.Text5 売上代金　１月分
click form2.Command1
show messages
show form2.MSFlexGrid1(1,0)
show form2.MSFlexGrid1(1,1)
show form2.MSFlexGrid1(1,2)
show form2.MSFlexGrid1(1,3)
show form2.MSFlexGrid1(1,4)
show form2.MSFlexGrid1(1,5)
show form2.MSFlexGrid1(1,6)
show form2.MSFlexGrid1(1,7)
show form2.Label12
show form2.Label13
show form2.Label10
expect form2.Text1 
expect form2.Text2 
expect form2.Text3 
expect form2.Text4 
expect form2.Text5 
echo -- leading zeros and a whole fraction in the codes, a negative amount, a TAB in the description
type form2.Text7 9
type form2.Text1 0215
type form2.Text2 0810
type form2.Text3 100.0
type form2.Text4 -1200
type form2.Text5 電話代\t２月分\r\n
click form2.Command1
show messages
show form2.MSFlexGrid1(2,1)
show form2.MSFlexGrid1(2,2)
show form2.MSFlexGrid1(2,3)
show form2.MSFlexGrid1(2,4)
show form2.MSFlexGrid1(2,5)
show form2.MSFlexGrid1(2,6)
show form2.MSFlexGrid1(2,7)
show form2.Text7
show form2.Label12
echo -- February 29, user-named accounts (named and unnamed), a zero amount, no description
type form2.Text1 229
type form2.Text2 260
type form2.Text3 270
type form2.Text4 0
click form2.Command1
show messages
show form2.MSFlexGrid1(3,1)
show form2.MSFlexGrid1(3,3)
show form2.MSFlexGrid1(3,5)
show form2.MSFlexGrid1(3,6)
show form2.MSFlexGrid1(3,7)
echo -- the same code on both sides; an amount with commas and half a yen
type form2.Text1 1231
type form2.Text2 210
type form2.Text3 210
type form2.Text4 1,234.5
type form2.Text5 振替
click form2.Command1
show messages
show form2.MSFlexGrid1(4,3)
show form2.MSFlexGrid1(4,5)
show form2.MSFlexGrid1(4,6)
show form2.Label12
show form2.Label13
expect form2.MSFlexGrid1(5,0) 
echo -- help on top of the journal screen, which stays visible; its back button returns
click form2.Command3
show forms
click Form16.Command1
show forms
echo -- a refused entry, then away and back: the boxes, the message line and the number stay
type form2.Text1 1399
type form2.Text2 100
type form2.Text7 3
click form2.Command1
show form2.Label10
click form2.Command7
show forms
click Form39.Command5
show forms
click form2.Command8
show forms
click Form39.Command5
click form2.Command6
show forms
click Form13.Command2
show forms
show form2.Text1
show form2.Text2
show form2.Text7
show form2.Label10
show form2.Label12
show form2.MSFlexGrid1(4,7)
echo -- the ledger screen as it was last left
click form2.Command5
type Form3.Text1 100
click Form3.Command2
click Form13.Command2
click form2.Command5
show forms
show Form3.Text1
