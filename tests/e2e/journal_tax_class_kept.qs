# Tax posting: where the registry gives an account no class, the class that the user selected for
# that side is kept and stored. The user-named 270 ("ソフトウェア", named but given no class) takes
# the selected 軽課税 on the debit side and 免税 on the credit side; an account with a registered
# class still takes that class whatever the list shows (100 現金: 不課税). After the posting the
# lists show no class: the next entry's choices are made for it.
click Form1.Option2
click Form1.Command1
click Form18.Command2
click Form19.Command4
click Form22.Command2
select Form23.List1 270
type Form23.Text1 ソフトウェア
click Form23.Command1
click Form23.Command5
click Form19.Command5
show messages
select Form25.List1 軽課税
select Form25.List2 課税
type Form25.Text1 110
type Form25.Text2 270
type Form25.Text3 100
type Form25.Text5 10800
type Form25.Text6 ソフト購入
click Form25.Command2
show messages
show Form25.MSFlexGrid1(1)
show Form25.List1
show Form25.List2
select Form25.List1 課税
select Form25.List2 免税
type Form25.Text1 111
type Form25.Text2 100
type Form25.Text3 270
type Form25.Text5 5000
type Form25.Text6 返品
click Form25.Command2
show messages
show Form25.MSFlexGrid1(2)
