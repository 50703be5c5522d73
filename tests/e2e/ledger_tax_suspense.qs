# The input-tax and output-tax ledgers (rates 10 and 8) on the journal of ledger_tax_road: the sides
# posted to 260 or 460 directly at their gross amounts, and the tax part of every side that the tax
# rule splits, on 仮受消費税 for 700, 1030, 1040 and 1050 and on 仮払消費税 for every other account.
# A side's net line and its tax line add up to what was posted; the opening line reads "0".
click Form1.Option2
click Form1.Command1
click Form18.Command2
click Form19.Command5
click Form25.Command1
echo -- 仮払消費税: 720 軽課税 800, three 800 課税 91, 230 軽課税 80,000, 260 direct 300 and 100,
echo -- 860 5 yen 0 and 6 yen 1; not the 課税 on cash, 770 or 1030, nor a tax part of the 260 side
type Form27.Text1 100
click Form27.Command5
show messages
show Form27.Label4
show Form27.Text1
show Form27.MSFlexGrid1
echo -- pressed again: the same ledger, not appended
click Form27.Command5
show Form27.MSFlexGrid1
echo -- 仮受消費税: 700 課税 1,000 and 軽課税 80, 1040 課税 500 and 300, 460 direct 100, 700 課税 300
click Form27.Command6
show messages
show Form27.Label4
show Form27.MSFlexGrid1
echo -- the account ledger after them starts from an empty body too
click Form27.Command3
show Form27.Label4
show Form27.MSFlexGrid1
echo -- print the input-tax ledger
click Form27.Command5
answer printer ok
click Form27.Command1
show printout
