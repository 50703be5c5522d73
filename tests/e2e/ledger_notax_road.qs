# The ledger of the no-tax edition on a small journal: the journal screen's "画面元帳" shows Form3,
# "ＯＫ" builds the ledger of the typed code with its opening line and running balance, lines in date
# order (a number: 110 before 1001), same date in NO order, an entry with the code on both sides giving
# a debit and a credit line, the balance side by the code, names as the ledger spells them.
click Form1.Option2
click Form1.Command1
click Form18.Command1
click Form13.Command2
click form2.Command5
show forms
show Form3.MSFlexGrid1
echo -- 現金 100: registered 100000; debit-normal; 両替 100/100 gives a debit and a credit line
type Form3.Text1 100
click Form3.Command1
show messages
show Form3.Label4
show Form3.MSFlexGrid1
echo -- a second press starts again from an empty body: the same ledger
click Form3.Command1
show Form3.MSFlexGrid1
echo -- 売上 700: credit-normal from "0", the ledger's own spelling of the name
type Form3.Text1 700
click Form3.Command1
show Form3.Label4
show Form3.MSFlexGrid1
echo -- 売掛金 150: an empty registered opening balance counts as 0; the balance goes below zero
type Form3.Text1 150
click Form3.Command1
show messages
show Form3.Label4
show Form3.MSFlexGrid1
echo -- 買掛金 410: credit-normal from "300,000" as registered
type Form3.Text1 410
click Form3.Command1
show Form3.Label4
show Form3.MSFlexGrid1
echo -- 1030 runs credit-normal; 940 takes its name from the income-statement registry
type Form3.Text1 1030
click Form3.Command1
show Form3.Label4
show Form3.MSFlexGrid1
type Form3.Text1 940
click Form3.Command1
show Form3.Label4
show Form3.MSFlexGrid1
echo -- 当座預金 110: credit lines only
type Form3.Text1 110
click Form3.Command1
show Form3.Label4
show Form3.MSFlexGrid1
echo -- the menu keeps the ledger; the journal's ledger button shows it as it was left
click Form3.Command2
show forms
click Form13.Command2
click form2.Command5
show forms
show Form3.Text1
show Form3.Label4
show Form3.MSFlexGrid1
echo -- the support button
click Form3.Command6
show forms
