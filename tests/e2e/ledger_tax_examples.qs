# The examples of the input-tax and output-tax ledgers on entries posted through the journal screen
# (rates 10 and 8; the postings take the registered classes: 700 and 720 課税, 100, 260 and 460
# 不課税). The journal's ledger button opens the ledger screen afresh, its name line included.
click Form1.Option2
click Form1.Command1
click Form18.Command2
click Form19.Command5
echo -- nothing posted: no line and no opening line, the title alone
click Form25.Command1
click Form27.Command5
show messages
show Form27.Label4
show Form27.MSFlexGrid1
click Form27.Command6
show Form27.Label4
show Form27.MSFlexGrid1
echo -- a sale of 11,000 課税 and, later, 5,000 paid out of the output tax in cash
click Form27.Command2
click Form19.Command5
type Form25.Text1 110
type Form25.Text2 100
type Form25.Text3 700
type Form25.Text5 11000
type Form25.Text6 現金売上
click Form25.Command2
type Form25.Text1 120
type Form25.Text2 460
type Form25.Text3 100
type Form25.Text5 5000
type Form25.Text6 納付
click Form25.Command2
show messages
show Form25.MSFlexGrid1(1,7)
click Form25.Command1
show Form27.Label4
click Form27.Command6
show Form27.Label4
show Form27.MSFlexGrid1
echo -- the journal's ledger button: grid, code box and name line start afresh
type Form27.Text1 700
click Form27.Command2
click Form19.Command5
click Form25.Command1
show forms
show Form27.Text1
show Form27.Label4
show Form27.MSFlexGrid1
echo -- a purchase of 1,100 課税 in cash and, later, 100 of input tax set against output tax
click Form27.Command2
click Form19.Command5
type Form25.Text1 110
type Form25.Text2 720
type Form25.Text3 100
type Form25.Text5 1100
type Form25.Text6 仕入
click Form25.Command2
type Form25.Text1 120
type Form25.Text2 460
type Form25.Text3 260
type Form25.Text5 100
type Form25.Text6 相殺
click Form25.Command2
show messages
show Form25.MSFlexGrid1(3,4)
show Form25.MSFlexGrid1(4,4)
show Form25.MSFlexGrid1(4,7)
click Form25.Command1
click Form27.Command5
show Form27.Label4
show Form27.MSFlexGrid1
echo -- "クリアー" and the output-tax ledger of all four entries
click Form27.Command4
click Form27.Command6
show Form27.MSFlexGrid1
