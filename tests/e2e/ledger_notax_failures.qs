# Failures of the no-tax ledger build end it with the ledger's message box, naming what failed, and
# leave the screen as it was: an opening balance that is no number, an amount that is no number, a
# balance beyond the signed 32-bit range.
click Form1.Option2
click Form1.Command1
click Form18.Command1
click Form13.Command2
click form2.Command5
type Form3.Text1 700
click Form3.Command1
show Form3.Label4
show Form3.MSFlexGrid1
echo -- 現金 100 registered as 十万
type Form3.Text1 100
click Form3.Command1
show messages
show Form3.Label4
show Form3.MSFlexGrid1
echo -- 売掛金 150: the amount 1,2x
type Form3.Text1 150
click Form3.Command1
show messages
show Form3.Label4
echo -- 当座預金 110: 2,147,483,000 + 1,000
type Form3.Text1 110
click Form3.Command1
show messages
show Form3.Label4
echo -- 定期預金 120: the opening -1 and a debit of -2,147,483,648 lie beyond the range as well
type Form3.Text1 120
click Form3.Command1
show messages
show Form3.Label4
show Form3.MSFlexGrid1
echo -- 買掛金 410 meets the amount 1,2x too
type Form3.Text1 410
click Form3.Command1
show messages
show Form3.MSFlexGrid1
