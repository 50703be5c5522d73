# The account ledger of the tax edition on a small journal (rates 10 and 8): a side counts net of
# tax exactly where the tax rule splits it (課税 at the standard rate, 軽課税 at the reduced rate, on
# the split income-statement lines and the tax-exclusive asset rows); elsewhere the class is shown
# but the gross amount counts. The lines' amounts add up to the balance.
click Form1.Option2
click Form1.Command1
click Form18.Command2
click Form19.Command5
click Form25.Command1
show forms
show Form27.MSFlexGrid1
echo -- 現金 100 from "500,000": the 課税 class on cash is shown and ignored
type Form27.Text1 100
click Form27.Command3
show messages
show Form27.Label4
show Form27.MSFlexGrid1
echo -- 売上 700, credit-normal: 11,000 課税 shows 10,000; the 軽課税 return 1,080 shows 1,000
type Form27.Text1 700
click Form27.Command3
show Form27.Label4
show Form27.MSFlexGrid1
echo -- 仕入 720: 10,800 軽課税 shows 10,000
type Form27.Text1 720
click Form27.Command3
show Form27.Label4
show Form27.MSFlexGrid1
echo -- 旅費交通費 800: three 1,000 課税 lines, 909 each, 2,727 together
type Form27.Text1 800
click Form27.Command3
show Form27.Label4
show Form27.MSFlexGrid1
echo -- 消耗品費 860: 5 yen shows 5, 6 yen shows 5
type Form27.Text1 860
click Form27.Command3
show Form27.MSFlexGrid1
echo -- 車両運搬具 230, a tax-exclusive asset row: 1,080,000 軽課税 shows 1,000,000 (empty opening counts 0)
type Form27.Text1 230
click Form27.Command3
show Form27.Label4
show Form27.MSFlexGrid1
echo -- 受取手数料 1040 (registry name), credit-normal, net at the standard rate
type Form27.Text1 1040
click Form27.Command3
show Form27.Label4
show Form27.MSFlexGrid1
echo -- 1030 (line 34, not split) credit-normal: 課税 counts gross
type Form27.Text1 1030
click Form27.Command3
show Form27.Label4
show Form27.MSFlexGrid1
echo -- 租税公課 770 (line 8, not split): 課税 counts gross; 通信費 810 with an empty class: gross
type Form27.Text1 770
click Form27.Command3
show Form27.MSFlexGrid1
type Form27.Text1 810
click Form27.Command3
show Form27.MSFlexGrid1
echo -- 260 and 460 typed: the direct postings only, under their registered opening balances
type Form27.Text1 260
click Form27.Command3
show Form27.Label4
show Form27.MSFlexGrid1
type Form27.Text1 460
click Form27.Command3
show Form27.Label4
show Form27.MSFlexGrid1
echo -- code errors as in the no-tax edition
type Form27.Text1 x1
click Form27.Command3
show messages
show Form27.Label4
show Form27.MSFlexGrid1
echo -- print the ledger of 800: cancel, then the printout
type Form27.Text1 800
click Form27.Command3
answer printer cancel
click Form27.Command1
show printout
answer printer ok
click Form27.Command1
show printout
echo -- "クリアー", then help on top, then the menu
click Form27.Command4
show Form27.Text1
show Form27.Label4
show Form27.MSFlexGrid1
click Form27.Command7
show forms
show Form28.Label1
show Form28.Label2
show Form28.Label3
close Form28
show forms
click Form27.Command2
show forms
