# The whole road of a new user of the tax edition: rates 10 % and 8 %, cash opened against capital,
# a standard-rate sale, a reduced-rate sale (its class given by recall and correction), travel costs
# and a building fitting paid in cash (its class chosen, as a fixed asset's debit side takes no
# registered class); the journal, the input-tax ledger and the annual statements, whose
# balance sheet balances.
click Form1.Option2
click Form1.Command1
click Form18.Command2
type Form19.Text1 10
click Form19.Command2
type Form19.Text2 8
click Form19.Command7
echo -- opening balances: cash 1,000,000 against capital 1,000,000
click Form19.Command4
click Form22.Command2
select Form23.List2 100
type Form23.Text2 1000000
click Form23.Command2
select Form23.List2 620
type Form23.Text2 1000000
click Form23.Command2
click Form23.Command8
click Form23.Command4
click Form24.Command2
show messages
echo -- the journal file does not exist yet: the journal button says how to make it and stays in the menu
click Form19.Command5
show forms
show messages
echo -- the settings screen creates it (the name box is empty, so the file is too)
click Form19.Command4
answer save data/data03ca2.txt
click Form22.Command1
show messages
click Form22.Command3
echo -- four entries
click Form19.Command5
show forms
show messages
type Form25.Text1 110
type Form25.Text2 100
type Form25.Text3 700
type Form25.Text5 110000
type Form25.Text6 売上
click Form25.Command2
type Form25.Text1 115
type Form25.Text2 100
type Form25.Text3 700
type Form25.Text5 10800
type Form25.Text6 食品売上
click Form25.Command2
type Form25.Text1 120
type Form25.Text2 800
type Form25.Text3 100
type Form25.Text5 55000
type Form25.Text6 出張旅費
click Form25.Command2
echo -- a fixed asset's debit side takes the class chosen for it
select Form25.List1 課税
type Form25.Text1 125
type Form25.Text2 210
type Form25.Text3 100
type Form25.Text5 330000
type Form25.Text6 店舗内装
click Form25.Command2
echo -- the food sale at the reduced rate
type Form25.Text8 2
click Form25.Command4
select Form25.List2 軽課税
click Form25.Command5
show Form25.MSFlexGrid1(1)
show Form25.MSFlexGrid1(2)
show Form25.MSFlexGrid1(3)
show Form25.MSFlexGrid1(4)
show messages
echo -- the input-tax ledger
click Form25.Command1
click Form27.Command5
show Form27.MSFlexGrid1(0)
show Form27.MSFlexGrid1(1)
show Form27.MSFlexGrid1(2)
show Form27.MSFlexGrid1(3)
click Form27.Command2
echo -- the annual statements
click Form19.Command6
click Form29.Command1
click Form30.Command1
show Form30.MSFlexGrid1(1,3)
show Form30.MSFlexGrid1(3,3)
show Form30.MSFlexGrid1(43,3)
click Form30.Command2
click Form31.Command1
show Form31.MSFlexGrid1
show messages
